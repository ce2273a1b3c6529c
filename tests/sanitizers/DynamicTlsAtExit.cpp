// Exits with a library's thread-local block at the start of a heap page,
// the layout on which the leak check at exit once crashed: its runtime took
// the allocator's chunk header in front of the block for the header of an
// old C library's TLS allocation, and scanned a range that is not memory.
//
//   ostrel-dynamic-tls-at-exit LIBRARY [leak]
//
// With "leak" it also leaks a block, which the check must still report.
#include <dlfcn.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr std::uintptr_t kPageMask = 0xfff;
// What the allocator puts in front of a small block: with the block at this
// offset in a page, the chunk itself starts the page.
constexpr std::uintptr_t kChunkHeaderSize = 16;

std::array<void*, 1 << 16> parked;
void* volatile kept;

std::uintptr_t pageOffset(const void* pointer)
{
    return reinterpret_cast<std::uintptr_t>(pointer) & kPageMask;
}

// Takes blocks of the thread-local block's size until the last one ends its
// page, so that the allocator's next block of that size starts the next one.
bool parkBeforePageStart(std::size_t size)
{
    for (void*& block : parked) {
        block = std::malloc(size);
        if (pageOffset(block) == kPageMask + 1 - kChunkHeaderSize)
            return true;
    }
    return false;
}

// Out of line, so that no register of main() still holds the block at exit.
[[gnu::noinline]] void leakABlock()
{
    kept = std::malloc(100);
    kept = nullptr;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2 || argc > 3 || (argc == 3 && std::strcmp(argv[2], "leak") != 0)) {
        std::fprintf(stderr, "usage: %s LIBRARY [leak]\n", argv[0]);
        return 2;
    }
    void* library = dlopen(argv[1], RTLD_NOW);
    if (!library) {
        std::fprintf(stderr, "cannot open %s: %s\n", argv[1], dlerror());
        return 2;
    }
    using CounterFunction = int* (*)();
    const auto counter = reinterpret_cast<CounterFunction>(dlsym(library, "threadLocalCounter"));
    if (!counter) {
        std::fprintf(stderr, "no threadLocalCounter in %s\n", argv[1]);
        return 2;
    }

    if (!parkBeforePageStart(sizeof(int))) {
        std::fprintf(stderr, "no small block ended a page\n");
        return 2;
    }
    // The first use in this thread has the C library allocate the block.
    int* value = counter();
    ++*value;
    // Without that layout this program shows nothing: it says so rather than pass.
    if (pageOffset(value) != kChunkHeaderSize) {
        std::fprintf(stderr, "the thread-local block is at %p, not at the start of a page\n",
                     static_cast<void*>(value));
        return 2;
    }
    if (argc == 3)
        leakABlock();
    return 0;
}
