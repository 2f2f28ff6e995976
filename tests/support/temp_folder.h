/*
 * A test fixture gives its tests a path that exists from SetUp to TearDown, and a way to read back
 * files written there.
 */
#pragma once
// A fresh folder for each test, removed afterwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace trevalo::testing {

class TempFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes running at the same time apart.
        dir =
            std::filesystem::temp_directory_path() / ("trevalo-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    static std::string Slurp(const std::filesystem::path& p)
    {
        // A file that cannot be opened reads as an empty string, just like an empty file.
        std::ifstream in(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    std::filesystem::path dir;
};

}  // namespace trevalo::testing
