// A library with a thread-local variable of its own, as an image plugin's
// codec has. Opened with dlopen, its block is allocated on first use, by
// malloc, and LeakSanitizer's runtime has to tell where that block lies.
extern "C" int* threadLocalCounter()
{
    static thread_local int counter = 0;
    return &counter;
}
