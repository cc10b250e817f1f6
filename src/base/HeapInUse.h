#pragma once

#include <cstddef>

/// The bytes that are allocated and not yet freed: unlike resident memory, this leaves out what the allocator keeps
/// for reuse, and what the address checker holds back.
std::size_t HeapInUse();
