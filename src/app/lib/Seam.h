#pragma once

#include <type_traits>
#include <utility>

namespace sortie {

template <class Signature>
class Seam;

/// One call from a lower row into an upper one. The upper module fills it at file scope
/// (`const SeamEntry running{Seams::isGuideStart, GuideManager::isGuideStart};`); until then it does nothing and
/// answers false, 0 or empty. Where several features take part, use a `Hook`.
template <class Result, class... Args>
class Seam<Result(Args...)> {
public:
    using Function = Result (*)(Args...);

    Result operator()(Args... args) const { return _function ? _function(std::forward<Args>(args)...) : Result(); }
    explicit operator bool() const { return _function != nullptr; }
    /// Returns the function that was in place.
    Function fill(Function function) { return std::exchange(_function, function); }

private:
    Function _function = nullptr;
};

/// Fills a seam for as long as it lives: for the run at file scope, for one test inside it.
template <class Signature>
class SeamEntry {
public:
    SeamEntry(Seam<Signature>& seam, std::type_identity_t<Signature>* function)
        : _seam(seam), _previous(seam.fill(function)) {}
    SeamEntry(const SeamEntry&) = delete;
    ~SeamEntry() { _seam.fill(_previous); }

private:
    Seam<Signature>& _seam;
    Signature* _previous;
};

} // namespace sortie
