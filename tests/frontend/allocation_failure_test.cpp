// Memory running out inside a conversion: the window shows the exception,
// reads "Unknown error", and its button works again. Replaces the global
// operator new, so it is a program of its own.
#include "qt_driver.h"
#include "window_support.h"

#include <QApplication>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include <unistd.h>

namespace {

// While armed, the first allocation made once this file exists throws, and
// disarms. The converter creates the script file first thing, so the failure
// falls inside the conversion, wherever Qt allocates before it.
char failOnceExists[4096];
std::atomic<bool> armed{false};

} // namespace

namespace {

void* allocate(std::size_t size)
{
    if (armed.load() && ::access(failOnceExists, F_OK) == 0 && armed.exchange(false))
        throw std::bad_alloc();
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

} // namespace

// Every plain form is replaced, so that none of them pairs with a sanitizer's.
void* operator new(std::size_t size)
{
    return allocate(size);
}
void* operator new[](std::size_t size)
{
    return allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& nothrow) noexcept
{
    return operator new(size, nothrow);
}
// GCC can't see that these pair with the malloc above.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

TEST(AllocationFailure, LeavesTheWindowReadyForTheNextConversion)
{
    TempFolder folder;
    const auto form = openWindow();
    typeInto(form->InEdit->Handle(), typed(QV_TEST_DATA_DIR "/every-primitive/scene.pov"), false);
    typeInto(form->OutEdit->Handle(), typed(folder / "out.ls"), false);

    const std::string script = (folder / "out.ls").string();
    ASSERT_LT(script.size(), sizeof failOnceExists);
    script.copy(failOnceExists, script.size());
    armed = true;
    QString shown;
    const auto answered = whenModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        shown = box->text();
        box->accept();
    });
    click(form->WriteButton->Handle());
    ASSERT_FALSE(armed) << "no allocation failed";

    EXPECT_TRUE(*answered);
    EXPECT_EQ(shown, "std::bad_alloc");
    EXPECT_EQ(statusOf(*form), "Unknown error");
    EXPECT_TRUE(form->WriteButton->Handle()->isEnabled());

    click(form->WriteButton->Handle());
    EXPECT_EQ(statusOf(*form), "Job complete");
}

} // namespace
