#pragma once

// The main window under test, shown on Qt's offscreen platform.
#include "Main.h"

#include <filesystem>
#include <memory>
#include <string>

#include <QString>

std::unique_ptr<TQuorvaneForm> openWindow();

// A fresh folder, removed with everything in it at the end of the test.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

std::string readBytes(const std::filesystem::path& path);
void writeBytes(const std::filesystem::path& path, const std::string& bytes);

// A path as the user types it into an edit.
QString typed(const std::filesystem::path& path);

// What the status line shows.
std::string statusOf(const TQuorvaneForm& form);
