#pragma once

// The main window under test, shown on Qt's offscreen platform.
#include "Main.h"
#include "temp_files.h"

#include <filesystem>
#include <memory>
#include <string>

#include <QString>

std::unique_ptr<TQuorvaneForm> openWindow();

// A path as the user types it into an edit.
QString typed(const std::filesystem::path& path);

// What the status line shows.
std::string statusOf(const TQuorvaneForm& form);
