#pragma once

#include "engine/Core/MainThreadQueue.h"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Ostrel::Game
{

// Makes a call of a static operation on the main thread. On the main thread it does nothing and
// answers false: the caller goes on. On any other thread it queues the call, with its own copies
// of the arguments (views become strings), for the start of the next frame and answers true: the
// caller returns.
//
//   void Analytics::QuestEnd(std::string_view id)
//   {
//       if (MainThreadCall::PostIfElsewhere(&Analytics::QuestEnd, id))
//           return;
//       ...
//   }
class MainThreadCall
{
    template <class T>
    struct Owned
    {
        using Type = std::remove_cvref_t<T>;
    };
    template <class T>
    requires std::is_same_v<std::remove_cvref_t<T>, std::string_view>
    struct Owned<T>
    {
        using Type = std::string;
    };
    template <class T>
    requires std::is_same_v<std::remove_cvref_t<T>, std::optional<std::string_view>>
    struct Owned<T>
    {
        using Type = std::optional<std::string>;
    };
    template <class T>
    using OwnedType = typename Owned<T>::Type;

public:
    template <class... Params, class... Args>
    static bool PostIfElsewhere(void (*operation)(Params...), Args&&... args)
    {
        static_assert(sizeof...(Params) == sizeof...(Args));
        if (Engine::MainThreadQueue::IsMainThread())
            return false;
        Engine::MainThreadQueue::Post([operation, ... owned = OwnedType<Params>(std::forward<Args>(args))]
                                      { operation(Pass<Params>(owned)...); });
        return true;
    }

private:
    // An owned optional text handed back as the optional view the operation takes.
    template <class Param, class Value>
    static decltype(auto) Pass(const Value& value)
    {
        if constexpr (std::is_same_v<std::remove_cvref_t<Param>, std::optional<std::string_view>>)
            return value ? std::optional<std::string_view>(*value) : std::optional<std::string_view>();
        else
            return (value);
    }
};

} // namespace Ostrel::Game
