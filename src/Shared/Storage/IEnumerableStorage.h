#pragma once

#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

namespace Ostrel::Shared
{

// A lazily produced sequence of names. Every begin() starts a new enumeration; names are made
// only as the caller steps through them.
class NameSequence
{
public:
    // Produces the next name of one enumeration, or nothing at its end.
    using Next = std::function<std::optional<std::string>()>;
    // Starts a new enumeration.
    using Start = std::function<Next()>;

    class Iterator
    {
    public:
        using value_type = std::string;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(Next next) : m_Next(std::move(next)) { ++*this; }

        const std::string& operator*() const { return *m_Current; }
        const std::string* operator->() const { return &*m_Current; }
        Iterator& operator++()
        {
            m_Current = m_Next();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return !m_Current.has_value(); }

    private:
        Next m_Next;
        std::optional<std::string> m_Current;
    };

    explicit NameSequence(Start start) : m_Start(std::move(start)) {}

    Iterator begin() const { return Iterator(m_Start()); }
    std::default_sentinel_t end() const { return {}; }

private:
    Start m_Start;
};

// A store whose names can be listed.
class IEnumerableStorage
{
public:
    virtual ~IEnumerableStorage() = default;

    // The names of the store; with recursive, those in sub-folders too.
    virtual NameSequence Iterate(bool recursive) const = 0;
};

} // namespace Ostrel::Shared
