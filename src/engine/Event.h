// A list of listeners called in the order they subscribed.
// Subscribing returns an id that only callers who unsubscribe need to keep.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Event() = default;
    // Listeners belong to the instance they subscribed to: a copy (a copied template) starts empty.
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }
    // A moved event is the same event in a new place and keeps its listeners.
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    Id Add(Listener listener) {
        Id id = ++_nextId;
        _listeners.push_back({id, std::move(listener)});
        return id;
    }
    void Remove(Id id) {
        std::erase_if(_listeners, [id](const Entry& e) { return e.id == id; });
    }
    void Clear() { _listeners.clear(); }
    std::size_t Count() const { return _listeners.size(); }

    // Listeners added while the event runs are called from the next invocation on;
    // listeners removed while it runs are not called any more.
    void Invoke(Args... args) const {
        auto snapshot = _listeners;
        for (const Entry& e : snapshot) {
            bool stillThere = false;
            for (const Entry& live : _listeners)
                if (live.id == e.id) { stillThere = true; break; }
            if (stillThere) e.listener(args...);
        }
    }

private:
    struct Entry {
        Id id;
        Listener listener;
    };
    std::vector<Entry> _listeners;
    Id _nextId = 0;
};

}  // namespace engine
