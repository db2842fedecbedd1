#pragma once

namespace engine {

/// A library opened by file name when it is first needed, rather than linked to the game, and its functions found by
/// name. It stays loaded for the rest of the run.
class SharedLibrary {
public:
    explicit SharedLibrary(const char* fileName);

    /// Fills `function` and says whether the library has it; false for all when the library could not be opened.
    template <typename Function>
    bool find(const char* name, Function*& function) const {
        function = reinterpret_cast<Function*>(symbol(name));
        return function != nullptr;
    }

private:
    [[nodiscard]] void* symbol(const char* name) const;

    void* m_handle;
};

}  // namespace engine
