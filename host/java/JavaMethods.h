#pragma once

#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/bridge/JavaSide.h"

namespace host {

/// The static methods that the desktop offers in Java's place. Like a VM, it finds one only by its exact signature.
class JavaMethods {
public:
    JavaMethods() = default;
    JavaMethods(const JavaMethods&) = delete;
    JavaMethods& operator=(const JavaMethods&) = delete;
    ~JavaMethods();

    /// The signature follows from the lambda's parameters and result.
    template <class Lambda>
    void add(const char* className, const char* name, Lambda body) {
        addFunction(className, name, std::function(std::move(body)));
    }
    template <class Lambda>
    void add(const char* name, Lambda body) {
        add(velko::kVelkoClass, name, std::move(body));
    }

    /// Nothing when there is no such method.
    std::optional<velko::JavaValue> call(const velko::JavaCall& call) const;

    /// Runs an answer to the game a few frames from now, as a phone's would come; answers keep their order.
    void replyLater(std::function<void()> reply);

private:
    using Arguments = std::vector<velko::JavaValue>;

    template <class Result, class... Args>
    void addFunction(const char* className, const char* name, std::function<Result(Args...)> body) {
        const std::string signature = velko::javaSignature<Result, std::decay_t<Args>...>();
        _methods[keyOf(className, name, signature)] = [body = std::move(body)](const Arguments& arguments) {
            return invoke(body, arguments, std::index_sequence_for<Args...>());
        };
    }

    template <class Result, class... Args, std::size_t... Index>
    static velko::JavaValue invoke(const std::function<Result(Args...)>& body,
                                   [[maybe_unused]] const Arguments& arguments, std::index_sequence<Index...>) {
        if constexpr (std::is_void_v<Result>) {
            body(std::get<std::decay_t<Args>>(arguments.at(Index))...);
            return {};
        } else {
            return body(std::get<std::decay_t<Args>>(arguments.at(Index))...);
        }
    }

    static std::string keyOf(const std::string& className, const std::string& name, const std::string& signature) {
        return className + '.' + name + signature;
    }

    std::map<std::string, std::function<velko::JavaValue(const Arguments&)>> _methods;
    unsigned _replies = 0;
};

}  // namespace host
