/*
 * Implements a dynamic value as a kind tag plus a union, in which texts and containers are owned
 * heap objects. Lists and maps share one container of slots: a list goes by position and leaves
 * the keys empty, a map keeps its slots sorted by key. Reads end in `find` and `at` and fall back
 * to one shared absent value. Keyed writes go through `edit`, which turns the value into a map
 * when it cannot hold the key.
 */
#include "engine/core/Value.h"

#include "engine/core/Strings.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <memory>

namespace sortie {
namespace {

/// The number that a key spells, when it is written the one way that the number prints ("7", not "07").
std::optional<Int> keyNumber(std::string_view key) {
    const std::size_t firstDigit = key.starts_with('-') ? 1 : 0;
    // Turns away the empty key and a lone "-".
    if (key.size() <= firstDigit || key[firstDigit] < '0' || key[firstDigit] > '9') return std::nullopt;
    // "0" passes, but "07" and "-0" do not, since neither is how the number prints.
    if (key[firstDigit] == '0' && key.size() > 1) return std::nullopt;
    Int number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    // A key with too many digits for `Int` also ends here and is sorted as a text.
    if (error != std::errc{} || end != key.data() + key.size()) return std::nullopt;
    return number;
}

} // namespace

/// Members lie on the heap one by one, so that references to them survive insertions.
struct Value::Container {
    struct Slot {
        std::string key; // empty in a list
        // The result of `keyNumber(key)`, kept so that searches need not parse each slot's key
        // again. It must change together with `key`.
        std::optional<Int> number;
        Value value;
    };

    Container() = default;
    Container(const Container& other) {
        slots.reserve(other.slots.size());
        // Copying a slot copies its value, which makes the copy deep at every level.
        for (const auto& slot : other.slots) slots.push_back(std::make_unique<Slot>(*slot));
    }

    /// Where the key stands in a map, or where it would go.
    std::size_t placeOf(std::string_view key) const {
        const std::optional<Int> number = keyNumber(key);
        const auto comesBefore = [&](const std::unique_ptr<Slot>& slot) {
            // When only one of the two keys is a number, the number comes first.
            if (slot->number.has_value() != number.has_value()) return slot->number.has_value();
            return number ? *slot->number < *number : slot->key < key;
        };
        // The binary search relies on slots sorted in this very order. Among "2", "10" and "a",
        // the key "7" gets place 1, between 2 and 10.
        return std::partition_point(slots.begin(), slots.end(), comesBefore) - slots.begin();
    }

    std::optional<std::size_t> find(Kind kind, std::string_view key) const {
        if (kind == Kind::list) {
            // A key that is no number becomes 0 and fails the range check, so a list has no member
            // under "x" or "01".
            const Int position = keyNumber(key).value_or(0);
            if (position < 1 || position > std::ssize(slots)) return std::nullopt;
            return position - 1;
        }
        const std::size_t place = placeOf(key);
        // `placeOf` also answers for a missing key, with the place it would take, so the key found
        // there must be compared.
        if (place == slots.size() || slots[place]->key != key) return std::nullopt;
        return place;
    }

    // In walking order. Growing the vector moves the pointers but not the slots, so references to
    // members hold.
    std::vector<std::unique_ptr<Slot>> slots;
};

// A null pointer gives the absent value.
Value::Value(const char* text) : Value(text ? Value(std::string(text)) : Value()) {}
Value::Value(std::string_view text) : Value(std::string(text)) {}
Value::Value(std::string text) : _kind(Kind::text), _text(new std::string(std::move(text))) {}

Value::Value(std::initializer_list<Member> members) : _kind(Kind::map), _container(new Container) {
    // `set` does the sorting, and a repeated key ends up with its last value.
    for (const Member& member : members) set(member.key, member.value);
}

Value Value::map() {
    Value result;
    result.becomeMap();
    return result;
}

Value Value::list(std::initializer_list<Value> items) {
    Value result;
    result._kind = Kind::list;
    result._container = new Container;
    for (const Value& item : items) result.push(item);
    return result;
}

const Value& Value::none() {
    // Lives until the program ends, so a failed lookup can return a reference to it.
    static const Value absent;
    return absent;
}

Value::Value(const Value& other) : _kind(other._kind), _integer(other._integer) {
    // The integer copy above also copied the other value's pointer; a clone must replace it, or
    // both destructors would delete the same object.
    if (isText()) _text = new std::string(*other._text);
    if (isContainer()) _container = new Container(*other._container);
}

Value::Value(Value&& other) noexcept : _kind(other._kind), _integer(other._integer) {
    // The pointer now belongs to this value. An absent source frees nothing when it is destroyed.
    other._kind = Kind::absent;
}

// The argument is already a separate value, so assigning a value to itself or one of its own
// members to it works. The old content leaves in `other` and is freed with it.
Value& Value::operator=(Value other) noexcept {
    std::swap(_kind, other._kind);
    std::swap(_integer, other._integer); // the widest member: swaps whichever one is in use
    return *this;
}

Value::~Value() {
    if (isText()) delete _text;
    if (isContainer()) delete _container;
}

bool Value::isMap() const {
    return _kind == Kind::map || (isList() && empty());
}

Int Value::toInt(Int fallback) const {
    return _kind == Kind::integer ? _integer : optInt().value_or(fallback);
}

double Value::toDouble(double fallback) const {
    return optDouble().value_or(fallback);
}

std::string Value::toText(std::string_view fallback) const {
    return isText() ? *_text : optText().value_or(std::string(fallback));
}

std::optional<Int> Value::optInt() const {
    if (_kind == Kind::integer) return _integer;
    if (_kind == Kind::real) return floorToInt(_real);
    return isText() ? Strings::toInt(*_text) : std::nullopt;
}

std::optional<double> Value::optDouble() const {
    if (_kind == Kind::integer) return static_cast<double>(_integer);
    if (_kind == Kind::real) return _real;
    return isText() ? Strings::toDouble(*_text) : std::nullopt;
}

std::optional<std::string> Value::optText() const {
    switch (_kind) {
    case Kind::boolean: return _integer ? "true" : "false";
    case Kind::integer: return std::to_string(_integer);
    case Kind::real: return Strings::number(_real);
    case Kind::text: return *_text;
    default: return std::nullopt;
    }
}

const std::string& Value::text() const {
    static const std::string noText;
    return isText() ? *_text : noText;
}

std::vector<Int> Value::toInts() const {
    std::vector<Int> numbers;
    for (const Value& member : *this) numbers.push_back(member.toInt());
    return numbers;
}

Value Value::orElse(Value fallback) const {
    if (isPresent()) return *this;
    return fallback;
}

const Value& Value::operator[](std::string_view key) const& {
    const auto place = isContainer() ? _container->find(_kind, key) : std::nullopt;
    // A miss gives the absent value, which can be indexed again, so a chain such as `v["a"]["b"]`
    // needs no checks between its steps.
    return place ? at(*place) : none();
}

const Value& Value::operator[](Int key) const& {
    // `at` counts from 0 and answers absent past the end.
    if (isList()) return key >= 1 ? at(key - 1) : none();
    return (*this)[std::to_string(key)];
}

Value Value::operator[](std::string_view key) && {
    // Returns a copy, because a reference into a temporary would dangle. `*this` is an lvalue
    // here, so this calls the `const&` overload and not itself.
    return (*this)[key];
}

Value Value::operator[](Int key) && {
    return (*this)[key];
}

const Value& Value::at(std::size_t index) const {
    // `size()` is 0 for anything but a container, so `_container` is not touched for other kinds.
    return index < size() ? _container->slots[index]->value : none();
}

Value Value::keyAt(std::size_t index) const {
    if (index >= size()) return {};
    return isList() ? Value(index + 1) : Value(_container->slots[index]->key);
}

std::size_t Value::size() const {
    return isContainer() ? _container->slots.size() : 0;
}

Value::Iterator Value::begin() const {
    return {this, 0};
}

Value::Iterator Value::end() const {
    return {this, size()};
}

Value::Entries Value::entries() const& {
    return Entries(this);
}

Value::Entries Value::entries() && {
    // Moves the temporary into the walker, which then owns it for as long as the loop runs.
    return Entries(std::move(*this));
}

// Turns a list into a map with its members in place: ["a", "b"] becomes "1": "a", "2": "b". Any
// other kind loses its content and starts as an empty map.
void Value::becomeMap() {
    if (isList()) {
        Int position = 0;
        for (auto& slot : _container->slots) {
            // Ascending positions already follow the map's order, so no sorting is needed.
            slot->number = ++position;
            slot->key = std::to_string(position);
        }
    } else if (_kind != Kind::map) {
        *this = Value();
        // The old content is freed and the kind is absent at this point, so a failing allocation
        // leaves nothing dangling.
        _container = new Container;
    }
    _kind = Kind::map;
}

Value& Value::set(std::string_view key, Value value) {
    if (value.isPresent()) {
        edit(key) = std::move(value);
    } else {
        // Becoming a map first keeps the other keys: clearing "2" in a list of three leaves "1"
        // and "3", where `erase` alone would renumber.
        becomeMap();
        erase(key);
    }
    return *this;
}

Value& Value::set(Int key, Value value) {
    return set(std::to_string(key), std::move(value));
}

Value& Value::edit(std::string_view key) {
    if (isContainer())
        if (const auto place = _container->find(_kind, key)) return _container->slots[*place]->value;
    // Reached only when the key is missing. Even the position just past a list's end turns the
    // list into a map; only `push` lengthens a list.
    becomeMap();
    auto& slots = _container->slots;
    auto slot = std::make_unique<Container::Slot>(Container::Slot{std::string(key), keyNumber(key), {}});
    // Inserting at `placeOf` keeps the slots sorted, which each later search depends on.
    return (*slots.insert(slots.begin() + _container->placeOf(key), std::move(slot)))->value;
}

Value& Value::edit(Int key) {
    return edit(std::to_string(key));
}

Int Value::add(std::string_view key, Int amount) {
    Value& member = edit(key);
    // A numeric text counts by its value, so "5" plus 2 stores the integer 7. A member that reads
    // as no number counts as 0.
    member = member.toInt() + amount;
    return member.toInt();
}

Int Value::add(Int key, Int amount) {
    return add(std::to_string(key), amount);
}

Value& Value::push(Value value) {
    // Takes the lowest free key from 1 up: with 1, 2 and 5 present, the new key is 3.
    if (_kind == Kind::map) {
        Int key = 1;
        while (has(key)) ++key;
        return set(key, std::move(value));
    }
    if (!isList()) *this = list();
    // A list slot carries no key, so erasing one renumbers the rest without further work.
    _container->slots.push_back(std::make_unique<Container::Slot>(Container::Slot{{}, {}, std::move(value)}));
    return *this;
}

void Value::erase(std::string_view key) {
    if (!isContainer()) return;
    if (const auto place = _container->find(_kind, key)) _container->slots.erase(_container->slots.begin() + *place);
}

void Value::erase(Int key) {
    erase(std::to_string(key));
}

Value& Value::merge(const Value& other) {
    // Walks a copy, since `other` may be this value or lie inside it, and `set` changes slots
    // during the walk. A list's members arrive under "1", "2" and so on.
    for (const auto& [key, member] : Value(other).entries()) set(key.toText(), member);
    return *this;
}

bool operator==(const Value& left, const Value& right) {
    if (left._kind != right._kind) {
        if (left.isNumber() && right.isNumber()) return left.toDouble() == right.toDouble();
        // An empty list equals an empty map, in line with `isMap`.
        return left.isContainer() && right.isContainer() && left.empty() && right.empty();
    }
    switch (left._kind) {
    case Value::Kind::absent: return true;
    case Value::Kind::boolean:
    case Value::Kind::integer: return left._integer == right._integer;
    case Value::Kind::real: return left._real == right._real;
    case Value::Kind::text: return *left._text == *right._text;
    default:
        // Equal maps line up slot by slot because both are sorted. In lists the keys are all
        // empty, so only the values decide.
        return std::ranges::equal(left._container->slots, right._container->slots, [](const auto& a, const auto& b) {
            return a->key == b->key && a->value == b->value;
        });
    }
}

} // namespace sortie
