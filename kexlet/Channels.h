// The controls plug-in's argument histories and result cells, as the host's entry points see them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// A fixed-depth history where index 0 is the newest value and the oldest falls off the end.
template <class T, size_t N>
class ArgumentHistory {
public:
    void Push(T value)
    {
        for (size_t i = N - 1; i > 0; --i) cells_[i] = std::move(cells_[i - 1]);
        cells_[0] = std::move(value);
    }
    const T& operator[](size_t i) const { return cells_[i]; }
    T& operator[](size_t i) { return cells_[i]; }
    static constexpr size_t size() { return N; }

private:
    std::array<T, N> cells_{};
};

struct Channels {
    ArgumentHistory<std::string, 3> FileArgs;
    ArgumentHistory<int32_t, 4> DataArgs;
    std::string FileResult;
    int32_t DataResult = 0;

    // SetFile: a copy of the text up to its zero byte; a null pointer is an empty text.
    void PushFile(const char* text) { FileArgs.Push(text ? std::string(text) : std::string()); }
    void PushData(int32_t value) { DataArgs.Push(value); }

    // GetFile: never null; valid until FileResult is next written.
    const char* ResultText() const { return FileResult.empty() ? "" : FileResult.c_str(); }
};
