#include "window_support.h"

#include "qt_driver.h"

#include <QWidget>

#include <fstream>
#include <random>
#include <sstream>

std::unique_ptr<TQuorvaneForm> openWindow()
{
    auto form = std::make_unique<TQuorvaneForm>(Application);
    form->Handle()->show();
    return form;
}

TempFolder::TempFolder()
{
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() / ("quorvane-frontend-" + std::to_string(random()));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string readBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

QString typed(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

std::string statusOf(const TQuorvaneForm& form)
{
    return shownText(form.StatusLabel->Handle()).toStdString();
}
