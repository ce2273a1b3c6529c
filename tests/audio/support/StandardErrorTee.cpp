/*
 * Puts a pipe in the place of standard error and runs a thread that reads it, passes the bytes on
 * to the original descriptor and appends them to the kept text. A caller catches up with that
 * thread by writing a marker byte into the same pipe and waiting until it has been counted. The
 * end marker also stops the thread, after which the destructor puts the original descriptor back.
 */
#include "support/StandardErrorTee.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace ostrel::testing {

namespace {

// Written through the pipe behind everything before them; never kept nor passed on.
constexpr char kSync = '\x1e';
constexpr char kEnd = '\x1f';

} // namespace

StandardErrorTee::StandardErrorTee()
{
    // Numbered 3 or higher, so the copy never takes the place of a standard stream.
    original_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    if (original_ < 0 || ::pipe2(pipe_, O_CLOEXEC) < 0)
        throw std::runtime_error("cannot tee standard error");
    ::dup2(pipe_[1], STDERR_FILENO);
    reader_ = std::thread(&StandardErrorTee::read, this);
}

StandardErrorTee::~StandardErrorTee()
{
    // Not the pipe's end: a server this test started may still hold it.
    mark(kEnd);
    reader_.join();
    ::dup2(original_, STDERR_FILENO);
    ::close(original_);
    ::close(pipe_[0]);
    ::close(pipe_[1]);
}

std::string StandardErrorTee::text()
{
    mark(kSync);
    const std::lock_guard lock(mutex_);
    return text_;
}

std::size_t StandardErrorTee::count(const std::string& what)
{
    const std::string all = text();
    std::size_t found = 0;
    // Matches do not overlap: "aa" is found once in "aaa".
    for (auto at = all.find(what); at != std::string::npos; at = all.find(what, at + what.size()))
        ++found;
    return found;
}

void StandardErrorTee::mark(char mark)
{
    // Held over the write, so tickets are numbered in the order their bytes enter the pipe; the
    // wait below releases it for the reader.
    std::unique_lock lock(mutex_);
    const std::uint64_t ticket = ++marksWritten_;
    // A single byte reaches the pipe whole, after every write that returned before it.
    while (::write(pipe_[1], &mark, 1) < 0 && errno == EINTR) {
    }
    // At least, not exactly, since one read may bring in several marks.
    seen_.wait(lock, [&] { return marksSeen_ >= ticket; });
}

void StandardErrorTee::read()
{
    char buffer[4096];
    for (bool ended = false; !ended;) {
        const ssize_t got = ::read(pipe_[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        std::string passed;
        std::uint64_t marks = 0;
        for (ssize_t i = 0; i < got; ++i) {
            if (buffer[i] == kSync || buffer[i] == kEnd) {
                ++marks;
                ended = ended || buffer[i] == kEnd;
            } else {
                passed += buffer[i];
            }
        }
        for (std::size_t done = 0; done < passed.size();) {
            const ssize_t wrote = ::write(original_, passed.data() + done, passed.size() - done);
            if (wrote < 0 && errno != EINTR)
                break;
            done += static_cast<std::size_t>(std::max<ssize_t>(wrote, 0));
        }
        // Text and count change under one lock, so a caller that sees its mark counted also finds
        // the text written before it.
        const std::lock_guard lock(mutex_);
        text_ += passed;
        marksSeen_ += marks;
        seen_.notify_all();
    }
}

} // namespace ostrel::testing
