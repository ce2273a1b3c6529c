/*
 * Listens on a unix socket and accepts connections on a thread of its own, which notes each
 * arrival under the mutex that readers of the list take too. Destruction shuts the listening
 * socket down to end the accept loop, joins the thread, and closes the descriptors only after
 * that.
 */
#include "support/SilentSocket.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <stdexcept>

namespace ostrel::testing {

SilentSocket::SilentSocket(const std::filesystem::path& path, bool refuse) : refuse_(refuse)
{
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The copy stops one byte short, so the zeroed address keeps its terminator.
    path.string().copy(address.sun_path, sizeof address.sun_path - 1);
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd_, 16) != 0) {
        ::close(fd_);
        throw std::runtime_error("cannot listen on " + path.string());
    }
    // Ends when the destructor shuts the socket down.
    thread_ = std::thread([this] {
        for (int client; (client = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
            const std::lock_guard lock(mutex_);
            connections_.push_back(Clock::now());
            if (refuse_)
                ::close(client);
            else
                held_.push_back(client);
        }
    });
}

SilentSocket::~SilentSocket()
{
    ::shutdown(fd_, SHUT_RDWR);
    // After the join no other thread touches held_, so the loop below needs no lock.
    thread_.join();
    ::close(fd_);
    for (const int client : held_)
        ::close(client);
}

std::vector<SilentSocket::Clock::time_point> SilentSocket::connections() const
{
    const std::lock_guard lock(mutex_);
    return connections_;
}

} // namespace ostrel::testing
