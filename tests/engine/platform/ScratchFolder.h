/*
 * Base fixture that gives a test its own folder under the system's temporary directory, with small
 * helpers to write and read files there. A derived fixture that overrides SetUp has to call this
 * one first, because Path builds on the folder chosen in it.
 */
#pragma once
// A fresh, empty folder per test, removed afterwards.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

class ScratchFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    // Names of parameterised tests contain slashes, which would otherwise become nested folders.
    for (char& c : name)
      if (c == '/') c = '_';
    // The process id keeps test programs running at the same time apart.
    folder_ = std::filesystem::temp_directory_path() / ("tumbleball-" + std::to_string(::getpid())) / name;
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path Path(const std::string& name) const { return folder_ / name; }

  static std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }
  static void Put(const std::filesystem::path& path, const std::string& text) {
    // The temporary stream is closed at the end of the statement, so the file is complete when Put
    // returns.
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::string Contents(const std::filesystem::path& path) {
    // A missing file reads as an empty string, which lets callers poll for one that is yet to
    // appear.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::filesystem::path folder_;
};
