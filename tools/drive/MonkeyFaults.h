#pragma once

#include "engine/core/Int.h"
#include "sandbox/core/InProcessNet.h"

namespace sortie {
class Random;
}

namespace sortie::drive::monkey {

struct Pace;

/// The faults that the random player's sandbox injects now and then: replies refused, delayed, dropped or dripping in
/// past a command's wait, HTML pages in place of replies, and on every other login replies mangled as a hostile server
/// would: values of the wrong kind, nulls, numbers at the ends of 64 bits or below zero, deep nesting, bytes that are
/// no UTF-8 and an impossible server clock.
class Faults {
public:
    Faults(Random& random, const Pace& pace) : _random(random), _pace(pace) {}

    /// What happens to the reply of this request, if anything. None while the player logs in.
    sandbox::InProcessNet::Fault faultFor(const HttpRequest& request);

    /// The replies since the last login were mangled, which may explain diagnostics.
    bool hasMangled() const { return _mangled; }
    void startLogin() { _mangled = false; }
    /// The step in which a reply was last spoiled.
    Int spoiledAt() const { return _spoiledAt; }

private:
    sandbox::InProcessNet::Fault spoiling();

    Random& _random;
    const Pace& _pace;
    bool _mangled = false;
    Int _spoiledAt = -2;
};

} // namespace sortie::drive::monkey
