#pragma once
// The only way the library reads environment variables. An environment that holds one name
// twice is taken as tampered with: from then on nothing is read for the rest of the process.

enum eEnvVarResult
{
    ENV_VAR_FOUND = 0,           // *value holds a new copy of the value; the caller frees it
    ENV_VAR_NOT_FOUND = 1,       // not set (or no copy could be made)
    ENV_VAR_DUPLICATE_NAMES = 2, // the environment holds a name twice; nothing was read
    ENV_VAR_BAD_PARAMETER = 3,   // null name or null value address
};

// With valid arguments *value is set to null first.
eEnvVarResult get_Environment_Variable(const char* name, char** value);

// Tests: clears the remembered tampered state so that the next read scans the environment again.
void reset_Environment_Tamper_Flag_For_Tests(void);
