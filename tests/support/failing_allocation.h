#pragma once

// Linking this replaces the program's global operator new and delete. While a
// trigger is set, the first allocation for which it returns true throws
// std::bad_alloc and clears the trigger. The trigger must not allocate.
using AllocationTrigger = bool (*)();

void failAllocationWhen(AllocationTrigger trigger);

// Whether a trigger is still waiting for its allocation.
bool allocationFailurePending();
