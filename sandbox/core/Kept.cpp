/*
 * Remembers what costly steps did to a player record and replays it for equal input. A key is made
 * from the step's name and a hash of the fields it reads; a hit restores the written fields from
 * packed bytes, and a miss runs the step and packs its outcome. The entries sit in a list ordered
 * by last use, with an index beside it, both shared by the whole process under one mutex. The
 * mutex is released while a step runs, so steps may nest.
 */
#include "sandbox/core/Kept.h"

#include "sandbox/core/Server.h"

#include <bit>
#include <cstring>
#include <list>
#include <mutex>
#include <unordered_map>

namespace sortie::sandbox::Kept {
namespace {

// One for each generated player, and the few records that they all start from; one packs into about 10 kB.
constexpr std::size_t mostKept = Server::rivalCount + 56;

/// Two independent hashes of everything that a step reads, taken without copying it. Two different inputs share one
/// with a chance of about one in 2^100.
class Fingerprint {
public:
    void add(std::uint64_t word) {
        // For a given state, different words always lead to different new states, because every
        // operation here and in mixed can be undone. The state carries over, so the order of words
        // counts too.
        _a = mixed(_a ^ word);
        _b = mixed(_b + word * 0xff51afd7ed558ccdULL);
    }

    void add(const Value& value) {
        // The kind goes in first, so that true, 1 and "1" differ although the first two add the
        // same word after it.
        add(static_cast<std::uint64_t>(value.kind()));
        switch (value.kind()) {
        case Value::Kind::absent: break;
        case Value::Kind::boolean:
        case Value::Kind::integer: add(static_cast<std::uint64_t>(value.toInt())); break;
        case Value::Kind::real: add(std::bit_cast<std::uint64_t>(value.toDouble())); break;
        case Value::Kind::text: add(std::string_view(value.text())); break;
        case Value::Kind::list:
        case Value::Kind::map:
            // The size marks where a container ends: without it, [[1], 2] and [[1, 2]] could feed
            // in nearly the same words.
            add(value.size());
            for (const auto& [key, member] : value.entries()) {
                add(key);
                add(member);
            }
        }
    }

    void add(std::string_view text) {
        add(text.size());
        std::uint64_t word = 0;
        for (std::size_t index = 0; index < text.size(); ++index) {
            // Packs eight bytes to a word. The cast to unsigned keeps bytes above 127 from
            // spreading their sign over the earlier ones.
            word = word << 8 | static_cast<unsigned char>(text[index]);
            if (index % 8 == 7) add(std::exchange(word, 0));
        }
        // Adds the bytes left over. The size added first tells apart texts whose last words are
        // equal, such as "a" and a zero byte followed by "a".
        add(word);
    }

    std::string key() const { return std::to_string(_a) + ':' + std::to_string(_b); }

private:
    static std::uint64_t mixed(std::uint64_t z) {
        z += 0x9e3779b97f4a7c15ULL;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    std::uint64_t _a = 0x243f6a8885a308d3ULL, _b = 0x13198a2e03707344ULL;
};

/// A value packed into bytes: a tenth of the memory that it takes as a value, and quick to unpack.
void pack(std::string& out, const Value& value);

// Written in the machine's own byte order, which is enough because the bytes are read back only in
// this process.
void packWord(std::string& out, std::uint64_t word) {
    out.append(reinterpret_cast<const char*>(&word), sizeof word);
}

void packText(std::string& out, std::string_view text) {
    packWord(out, text.size());
    out.append(text);
}

// Each value is a kind byte and then its payload; texts, lists and maps start with their length.
// Unpacking::value must read exactly this layout, so change the two together.
void pack(std::string& out, const Value& value) {
    out.push_back(static_cast<char>(value.kind()));
    switch (value.kind()) {
    case Value::Kind::absent: break;
    case Value::Kind::boolean: out.push_back(value.toBool() ? 1 : 0); break;
    case Value::Kind::integer: packWord(out, static_cast<std::uint64_t>(value.toInt())); break;
    case Value::Kind::real: packWord(out, std::bit_cast<std::uint64_t>(value.toDouble())); break;
    case Value::Kind::text: packText(out, value.text()); break;
    case Value::Kind::list:
        packWord(out, value.size());
        for (const Value& item : value) pack(out, item);
        break;
    case Value::Kind::map:
        packWord(out, value.size());
        for (const auto& [key, member] : value.entries()) {
            // Keys are stored as text whatever they were before; run compares the unpacked result
            // with the original before it keeps it.
            packText(out, key.text());
            pack(out, member);
        }
    }
}

// Reads one value after another by cutting bytes off the front. It accepts only what pack wrote,
// since it does not check the remaining length, and the packed bytes must outlive it.
class Unpacking {
public:
    explicit Unpacking(std::string_view packed) : _rest(packed) {}

    Value value() {
        const auto kind = static_cast<Value::Kind>(_rest.front());
        _rest.remove_prefix(1);
        switch (kind) {
        case Value::Kind::absent: return {};
        case Value::Kind::boolean: {
            const bool flag = _rest.front() != 0;
            _rest.remove_prefix(1);
            return flag;
        }
        case Value::Kind::integer: return static_cast<Int>(word());
        case Value::Kind::real: return std::bit_cast<double>(word());
        case Value::Kind::text: return text();
        case Value::Kind::list: {
            Value list = Value::list();
            for (std::uint64_t left = word(); left > 0; --left) list.push(value());
            return list;
        }
        case Value::Kind::map: {
            Value map = Value::map();
            for (std::uint64_t left = word(); left > 0; --left) {
                // Read in a statement of its own: as two arguments of one call, the key and the
                // value could be read in either order.
                const std::string_view key = text();
                map.set(key, value());
            }
            return map;
        }
        }
        return {};
    }

private:
    std::uint64_t word() {
        std::uint64_t word = 0;
        // Copied rather than cast, because a word can start at any byte offset.
        std::memcpy(&word, _rest.data(), sizeof word);
        _rest.remove_prefix(sizeof word);
        return word;
    }

    std::string_view text() {
        const std::size_t length = word();
        const std::string_view text = _rest.substr(0, length);
        _rest.remove_prefix(length);
        return text;
    }

    std::string_view _rest;
};

// What a replay needs: the packed fields, and the id counter and random state as the step left
// them.
struct Done {
    std::string written;
    Value lastId;
    std::uint64_t randomAfter = 0;
};

/// The steps done, the one used last first.
std::mutex guard;
std::list<std::pair<std::string, Done>> done;
// The keys are views of the strings inside the list's nodes. List nodes never move, not even when
// spliced, so views and iterators stay valid until their entry is removed.
std::unordered_map<std::string_view, std::list<std::pair<std::string, Done>>::iterator> byKey;

void addFields(Fingerprint& fingerprint, const Value& record, Fields fields) {
    for (const char* field : fields) {
        // The field's name is hashed with its value, so equal values in different fields do not
        // look the same.
        fingerprint.add(std::string_view(field));
        fingerprint.add(record[field]);
    }
}

std::string keyOf(const Call& call, std::string_view name, Fields reads, bool takesIdsAndDraws) {
    Fingerprint fingerprint;
    addFields(fingerprint, call.player, reads);
    // A step that takes neither ids nor draws gets the same key whatever these are, and so is
    // found again more often.
    if (takesIdsAndDraws) {
        fingerprint.add(call.hidden["lastId"]);
        fingerprint.add(call.random.state());
    }
    return std::string(name) + ':' + fingerprint.key();
}

// An absent value means that the step left the field out, so a replay must remove it as well.
void setOrErase(Value& record, std::string_view field, const Value& value) {
    if (value.isPresent())
        record.set(field, value);
    else
        record.erase(field);
}

} // namespace

// The two field lists must be complete. A read that is not named lets a result be replayed for
// different input, and a write that is not named is missing after a replay.
void run(Call& call, std::string_view name, Fields reads, Fields writes, bool takesIdsAndDraws, const Step& step) {
    std::string key = keyOf(call, name, reads, takesIdsAndDraws);
    {
        const std::lock_guard lock(guard);
        if (const auto found = byKey.find(key); found != byKey.end()) {
            // Moves the entry to the front without copying it, which keeps the least recently used
            // one at the back.
            done.splice(done.begin(), done, found->second);
            const Done& kept = found->second->second;
            // Unpacked under the lock, as another thread could otherwise evict the entry
            // meanwhile.
            const Value written = Unpacking(kept.written).value();
            for (const char* field : writes) setOrErase(call.player, field, written[field]);
            if (takesIdsAndDraws) {
                setOrErase(call.hidden, "lastId", kept.lastId);
                call.random = Random(kept.randomAfter);
            }
            return;
        }
    }
    // Unlocked: a step may ask for another generated player.
    step(call);
    Value written = Value::map();
    for (const char* field : writes)
        if (call.player.has(field)) written.set(field, call.player[field]);
    std::string packed;
    pack(packed, written);
    // A result that does not survive packing unchanged is not kept; the step then simply runs each
    // time.
    if (Unpacking(packed).value() != written) return;
    const std::lock_guard lock(guard);
    // While the lock was free, another thread may have finished the same step. Its entry stays.
    if (byKey.contains(key)) return;
    if (done.size() >= mostKept) {
        // The index entry goes first, because its key views the string that pop_back destroys.
        byKey.erase(done.back().first);
        done.pop_back();
    }
    done.emplace_front(std::move(key), Done{std::move(packed), call.hidden["lastId"], call.random.state()});
    // Uses the string now in the list, since key has been moved from.
    byKey.emplace(done.front().first, done.begin());
}

std::string fingerprint(const Value& record, Fields fields) {
    Fingerprint fingerprint;
    addFields(fingerprint, record, fields);
    return fingerprint.key();
}

void forget() {
    const std::lock_guard lock(guard);
    byKey.clear();
    done.clear();
}

} // namespace sortie::sandbox::Kept
