#pragma once
// Test helpers that change the process environment and put it back afterwards.
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

// Replaces the whole process environment with the given entries (which may repeat a name, as
// setenv never would) for the lifetime of the object. Nothing may call setenv meanwhile.
class ScopedEnviron
{
  public:
    explicit ScopedEnviron(std::vector<std::string> entries) : entries_(std::move(entries)), saved_(environ)
    {
        for (std::string& entry : entries_)
        {
            pointers_.push_back(&entry[0]);
        }
        pointers_.push_back(nullptr);
        environ = pointers_.data();
    }
    ~ScopedEnviron() { environ = saved_; }
    ScopedEnviron(const ScopedEnviron&) = delete;
    ScopedEnviron& operator=(const ScopedEnviron&) = delete;

  private:
    std::vector<std::string> entries_;
    std::vector<char*> pointers_;
    char** saved_;
};

// Sets (or, for null, removes) one variable and restores its old state afterwards.
class ScopedVariable
{
  public:
    ScopedVariable(const char* name, const char* value) : name_(name)
    {
        const char* old = getenv(name);
        hadValue_ = old != nullptr;
        if (hadValue_)
        {
            oldValue_ = old;
        }
        if (value != nullptr)
        {
            setenv(name, value, 1);
        }
        else
        {
            unsetenv(name);
        }
    }
    ~ScopedVariable()
    {
        if (hadValue_)
        {
            setenv(name_.c_str(), oldValue_.c_str(), 1);
        }
        else
        {
            unsetenv(name_.c_str());
        }
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

  private:
    std::string name_;
    std::string oldValue_;
    bool hadValue_ = false;
};
