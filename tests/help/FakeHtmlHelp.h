#pragma once

#include <cstddef>
#include <cstdint>

#include "HelpTypes.h"

// What the fake HTML Help engine saw in one HtmlHelpA call.
struct FakeHtmlHelpCall {
    classic::WindowHandle caller;
    int hasFile; // 0 when the file argument was null
    char file[256];
    unsigned command;
    std::uintptr_t data;
};

// Entries the fake engine exports besides HtmlHelpA, looked up by these names.
extern "C" {
using FakeHtmlHelpCallCountProc = std::size_t (*)();
using FakeHtmlHelpCallAtProc = const FakeHtmlHelpCall* (*)(std::size_t index);
}
