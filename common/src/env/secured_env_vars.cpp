#include "secured_env_vars.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <unistd.h> // environ

// Once a duplicate name was seen the environment stays distrusted for the rest of the process,
// even if the duplicate is removed later.
static std::atomic<bool> environmentTampered{false};

void reset_Environment_Tamper_Flag_For_Tests(void)
{
    environmentTampered.store(false);
}

// Two entries name the same variable when they agree up to and including a '='.
static bool same_Variable_Name(const char* first, const char* second)
{
    for (size_t index = 0; first[index] != '\0' && second[index] != '\0'; ++index)
    {
        if (first[index] != second[index])
        {
            return false;
        }
        if (first[index] == '=')
        {
            return true;
        }
    }
    return false;
}

static bool is_Environment_Variable_List_Tampered(void)
{
    if (environmentTampered.load())
    {
        return true;
    }
    if (environ == nullptr)
    {
        return false;
    }
    for (size_t i = 0; environ[i] != nullptr; ++i)
    {
        for (size_t j = i + 1; environ[j] != nullptr; ++j)
        {
            if (same_Variable_Name(environ[i], environ[j]))
            {
                environmentTampered.store(true);
                return true;
            }
        }
    }
    return false;
}

eEnvVarResult get_Environment_Variable(const char* name, char** value)
{
    if (name == nullptr || value == nullptr)
    {
        return ENV_VAR_BAD_PARAMETER;
    }
    *value = nullptr;
    if (is_Environment_Variable_List_Tampered())
    {
        return ENV_VAR_DUPLICATE_NAMES;
    }
    const char* found = getenv(name);
    if (found != nullptr)
    {
        *value = strdup(found);
    }
    return *value != nullptr ? ENV_VAR_FOUND : ENV_VAR_NOT_FOUND;
}
