#pragma once
// A fixture with a fresh directory (mode 0755) below secure_Test_Base(), so that what is made in
// it passes the library's directory check. The test skips when there is no such base. `Base` is
// the fixture to extend (its SetUp runs first).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "temp_dir.h"

template <typename Base = ::testing::Test>
class SecureTempDirFixture : public Base
{
  protected:
    void SetUp() override
    {
        Base::SetUp();
        std::string base = secure_Test_Base();
        if (base.empty())
        {
            GTEST_SKIP() << "no directory with a secure chain (cwd, $HOME) to work in";
        }
        dir_.reset(new TempDir(0755, base));
        ASSERT_TRUE(dir_->valid());
    }

    std::unique_ptr<TempDir> dir_;
};
