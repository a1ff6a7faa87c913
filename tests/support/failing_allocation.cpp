/*
 * Replaces every global allocation operator with malloc and free so that a test can make one
 * chosen allocation throw std::bad_alloc. failAllocationWhen stores a trigger in an atomic. Each
 * allocation calls the trigger, and the first allocation that gets true clears it and throws. The
 * nothrow forms turn that throw into a null result.
 */
#include "failing_allocation.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<AllocationTrigger> pending{nullptr};

void* allocate(std::size_t size)
{
    // When several threads see true at once, only the one whose exchange still finds the trigger
    // throws. The others allocate normally.
    if (const AllocationTrigger trigger = pending.load(); trigger && trigger() && pending.exchange(nullptr))
        throw std::bad_alloc();
    // malloc(0) may return null, so at least one byte is requested and null always means real
    // failure.
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

} // namespace

void failAllocationWhen(AllocationTrigger trigger)
{
    pending = trigger;
}

bool allocationFailurePending()
{
    return pending.load() != nullptr;
}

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
    // The array form goes through the scalar nothrow form, so array allocations also consult the
    // trigger.
    return operator new(size, nothrow);
}
// GCC can't see that these pair with the malloc above.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept
{
    // Every delete form frees, matching the malloc in allocate. The sized forms ignore the size.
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
