// A small HTTP server on 127.0.0.1 for tests of the HTTP client and the services behind it. It
// answers every request with the one answer it was given: a status and a body, after a delay,
// or never (it holds the connection open until it is stopped). It records the paths asked for.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// One background thread runs Serve and takes the connections one after the other, so a delayed
// answer also holds up the requests queued behind it. The port is known and the socket is
// listening before the constructor returns, so a test can send its first request at once.
class LocalHttpServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        // Counted from the moment the request has been read, not from the moment of connecting.
        std::chrono::milliseconds delay{0};
        bool never = false;  // accept and read the request, then say nothing
    };

    explicit LocalHttpServer(Answer answer) : _answer(std::move(answer)) {
        _listener = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(_listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port; getsockname below reads back which one it was.
        address.sin_port = 0;
        ::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(_listener, 8);
        socklen_t length = sizeof address;
        ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        // Started last, because Serve uses the listener as soon as it runs.
        _thread = std::thread([this] { Serve(); });
    }
    ~LocalHttpServer() {
        // The order matters: the flag ends the waits in Serve, join waits for the thread to leave,
        // and only then is the listener closed, so the thread does not poll a closed descriptor.
        _stopping = true;
        _thread.join();
        ::close(_listener);
    }

    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(_port); }
    std::vector<std::string> Paths() const {
        // Serve may be appending on its own thread, so the caller gets a copy made under the lock.
        std::lock_guard<std::mutex> lock(_mutex);
        return _paths;
    }

    // A port on which nothing listens: bound, then closed again.
    static std::string RefusingUrl() {
        int probe = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(probe);
        return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    }

private:
    bool WaitReadable(int socket) const {
        while (!_stopping) {
            pollfd entry{socket, POLLIN, 0};
            // The short timeout lets a stop be noticed within about 20 ms. A closed connection
            // also counts as readable; recv then returns 0 and ends the reading.
            if (::poll(&entry, 1, 20) > 0) return true;
        }
        return false;
    }

    void Serve() {
        while (WaitReadable(_listener)) {
            int connection = ::accept(_listener, nullptr, nullptr);
            if (connection < 0) continue;
            std::string request;
            char buffer[1024];
            while (request.find("\r\n\r\n") == std::string::npos && WaitReadable(connection)) {
                ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
                if (got <= 0) break;
                request.append(buffer, static_cast<std::size_t>(got));
            }
            {
                std::lock_guard<std::mutex> lock(_mutex);
                // For "GET /a HTTP/1.1" start is 4 and the next space is at 6, which gives "/a".
                // An empty request adds an empty path.
                std::size_t start = request.find(' ') + 1;
                _paths.push_back(request.substr(start, request.find(' ', start) - start));
            }
            auto until = std::chrono::steady_clock::now() + _answer.delay;
            // Sleeps in small steps, so that a long delay or an endless one still ends when the
            // server stops.
            while (!_stopping && (_answer.never || std::chrono::steady_clock::now() < until))
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            if (!_stopping) {
                std::string reply = "HTTP/1.1 " + std::to_string(_answer.status) + " Answer\r\nContent-Type: application/json\r\n"
                                    "Content-Length: " + std::to_string(_answer.body.size()) + "\r\nConnection: close\r\n\r\n" +
                                    _answer.body;
                ::send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
            }
            ::close(connection);
        }
    }

    Answer _answer;
    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stopping{false};
    mutable std::mutex _mutex;
    std::vector<std::string> _paths;
    std::thread _thread;
};
