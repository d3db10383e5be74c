#pragma once

#include "engine/core/Int.h"

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sortie {

/// The one dynamic type: what travels on the wire, fills table cells and rides on notices.
///
/// Reading never fails: a missing key or a wrong kind reads as absent. A list answers like a map whose keys are 1, 2,
/// 3... A map's keys are texts (`v[7]` is `v["7"]`) and walk in a fixed order: whole numbers first, by number, then the
/// rest alphabetically. Copies are deep, and a reference to a member stays good until that member is replaced or
/// erased.
///
///     Value content{{"planeId", 7}, {"ids", Value::list({1, 2})}};
///     Int gold = reply["player"]["gold"].toInt();
///     for (const Value& item : reply["items"]) ...
///     for (const auto& [key, item] : reply["items"].entries()) ...
class Value {
public:
    enum class Kind : unsigned char { absent, boolean, integer, real, text, list, map };
    struct Member;
    struct Entry;
    class Iterator;
    class Entries;

    constexpr Value() noexcept {}
    constexpr Value(std::nullopt_t) noexcept {}
    template <std::same_as<bool> T>
    Value(T flag) noexcept : _kind(Kind::boolean), _integer(flag) {}
    template <class T>
    requires(std::integral<T> && !std::same_as<T, bool>) || std::is_enum_v<T> Value(T number) noexcept
        : _kind(Kind::integer),
    _integer(static_cast<Int>(number)) {}
    template <std::floating_point T>
    Value(T number) noexcept : _kind(Kind::real), _real(number) {}
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    template <class T>
    Value(const std::optional<T>& maybe) : Value(maybe ? Value(*maybe) : Value()) {}
    /// A map. Absent members are left out.
    Value(std::initializer_list<Member> members);

    static Value map();
    static Value list(std::initializer_list<Value> items = {});
    template <class Range>
    static Value listOf(const Range& items) {
        Value result = list();
        for (const auto& item : items) result.push(item);
        return result;
    }
    template <class Range>
    static Value mapOf(const Range& pairs) {
        Value result = map();
        for (const auto& [key, item] : pairs) result.set(key, item);
        return result;
    }
    /// The absent value, for functions that return a reference.
    static const Value& none();

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    Kind kind() const { return _kind; }
    bool isAbsent() const { return _kind == Kind::absent; }
    bool isPresent() const { return _kind != Kind::absent; }
    bool isBool() const { return _kind == Kind::boolean; }
    bool isNumber() const { return _kind == Kind::integer || _kind == Kind::real; }
    bool isText() const { return _kind == Kind::text; }
    bool isList() const { return _kind == Kind::list; }
    /// True for a map, and for an empty list, which is how some peers write an empty map.
    bool isMap() const;
    bool isContainer() const { return _kind == Kind::list || _kind == Kind::map; }

    /// Everything but absent and `false` is true, 0 and "" included.
    explicit operator bool() const { return _kind != Kind::absent && (_kind != Kind::boolean || _integer != 0); }
    bool toBool() const { return static_cast<bool>(*this); }
    /// A number or a numeric text; a fraction is rounded down.
    Int toInt(Int fallback = 0) const;
    double toDouble(double fallback = 0) const;
    /// A text, or a number or flag as it prints.
    std::string toText(std::string_view fallback = {}) const;
    std::optional<Int> optInt() const;
    std::optional<double> optDouble() const;
    std::optional<std::string> optText() const;
    /// The text without a copy; empty for any other kind.
    const std::string& text() const;
    /// Every member as a whole number, in walking order.
    std::vector<Int> toInts() const;
    /// This value, or the fallback when it is absent.
    Value orElse(Value fallback) const;

    /// The member under a key; in a list, the key is the position counted from 1.
    const Value& operator[](std::string_view key) const&;
    const Value& operator[](Int key) const&;
    Value operator[](std::string_view key) &&;
    Value operator[](Int key) &&;
    bool has(std::string_view key) const { return (*this)[key].isPresent(); }
    bool has(Int key) const { return (*this)[key].isPresent(); }
    /// The member at a position in walking order, counted from 0.
    const Value& at(std::size_t index) const;
    /// The number of members; 0 for anything but a list or a map.
    std::size_t size() const;
    bool empty() const { return size() == 0; }

    Iterator begin() const;
    Iterator end() const;
    Entries entries() const&;
    Entries entries() &&;

    /// Writes a member, or erases it when given absent. Whatever cannot hold the key becomes a map first.
    Value& set(std::string_view key, Value value);
    Value& set(Int key, Value value);
    /// The member under a key for changing in place; it is made when missing.
    Value& edit(std::string_view key);
    Value& edit(Int key);
    /// Adds to a whole-number member (absent counts as 0) and returns the sum.
    Int add(std::string_view key, Int amount);
    Int add(Int key, Int amount);
    /// Appends to a list. Anything but a container becomes a list first; a map takes the next whole-number key.
    Value& push(Value value);
    /// In a list, the later members move up.
    void erase(std::string_view key);
    void erase(Int key);
    /// Copies each member of `other` over the member of the same key.
    Value& merge(const Value& other);

    /// Kinds must agree (1 is not "1"), except that 1 equals 1.0.
    friend bool operator==(const Value& left, const Value& right);

private:
    struct Container;
    void becomeMap();
    Value keyAt(std::size_t index) const;

    Kind _kind = Kind::absent;
    union {
        Int _integer = 0;
        double _real;
        std::string* _text;
        Container* _container;
    };
};

/// One member of a map literal.
struct Value::Member {
    Member(std::string_view name, Value content) : key(name), value(std::move(content)) {}
    std::string_view key;
    Value value;
};

/// One step of `entries()`. The key is a text in a map and a number in a list: read it with `toInt` or `toText`.
struct Value::Entry {
    Value key;
    const Value& value;
};

/// Walks the members of a list or a map.
class Value::Iterator {
public:
    using difference_type = std::ptrdiff_t;
    using value_type = Value;
    using reference = const Value&;
    using pointer = const Value*;
    using iterator_category = std::forward_iterator_tag;

    Iterator() = default;
    Iterator(const Value* owner, std::size_t index) : _owner(owner), _index(index) {}
    const Value& operator*() const { return _owner->at(_index); }
    const Value* operator->() const { return &**this; }
    Iterator& operator++() {
        ++_index;
        return *this;
    }
    Iterator operator++(int) { return {_owner, _index++}; }
    bool operator==(const Iterator&) const = default;

private:
    const Value* _owner = nullptr;
    std::size_t _index = 0;
};

/// Walks keys and members together, and keeps a temporary value alive meanwhile.
class Value::Entries {
public:
    struct Position {
        const Value* owner;
        std::size_t index;
        Entry operator*() const { return {owner->keyAt(index), owner->at(index)}; }
        void operator++() { ++index; }
        bool operator==(const Position&) const = default;
    };

    explicit Entries(const Value* borrowed) : _borrowed(borrowed) {}
    explicit Entries(Value owned) : _owned(std::move(owned)) {}
    Position begin() const { return {&source(), 0}; }
    Position end() const { return {&source(), source().size()}; }

private:
    const Value& source() const { return _borrowed ? *_borrowed : _owned; }

    const Value* _borrowed = nullptr;
    Value _owned;
};

} // namespace sortie
