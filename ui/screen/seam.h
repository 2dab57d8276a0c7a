#pragma once
// A seam tests answer through: the program's own implementation of an
// interface (a modal dialog, a message box) serves unless a test installs
// another, so no test blocks on a modal window. The caller keeps ownership
// of what it installs.
template <class Interface>
class Seam {
public:
    constexpr explicit Seam(Interface& standard) : standard_(&standard), current_(&standard) {}

    Interface& current() const { return *current_; }

    // Installs `replacement` (nullptr: the program's own) and returns the
    // one it replaces.
    Interface* replace(Interface* replacement) {
        Interface* previous = current_;
        current_ = replacement ? replacement : standard_;
        return previous;
    }

    bool isStandard(const Interface* implementation) const { return implementation == standard_; }

private:
    Interface* standard_;
    Interface* current_;
};

// Replaces an interface through its `replace` function for the lifetime of
// the guard.
template <class Interface, Interface* (*replace)(Interface*)>
class ScopedReplacement {
public:
    explicit ScopedReplacement(Interface& replacement) : previous_(replace(&replacement)) {}
    ~ScopedReplacement() { replace(previous_); }
    ScopedReplacement(const ScopedReplacement&) = delete;
    ScopedReplacement& operator=(const ScopedReplacement&) = delete;

private:
    Interface* previous_;
};
