// A stand-in for the HTML Help engine module: records every HtmlHelpA call and answers with
// FAKE_ANSWER, a window handle, or 0 for an engine that shows nothing.
#include "FakeHtmlHelp.h"

#include <cstdio>
#include <type_traits>
#include <vector>

namespace {
std::vector<FakeHtmlHelpCall> calls;
constexpr classic::WindowHandle answer = FAKE_ANSWER;
} // namespace

extern "C" {

classic::WindowHandle HtmlHelpA(classic::WindowHandle caller, const char* file, unsigned command,
                                std::uintptr_t data) {
    FakeHtmlHelpCall call{caller, file != nullptr, {}, command, data};
    if (file)
        std::snprintf(call.file, sizeof call.file, "%s", file);
    calls.push_back(call);
    return answer;
}

std::size_t FakeHtmlHelpCallCount() {
    return calls.size();
}

const FakeHtmlHelpCall* FakeHtmlHelpCallAt(std::size_t index) {
    return index < calls.size() ? &calls[index] : nullptr;
}
}

static_assert(std::is_same_v<decltype(&HtmlHelpA), classic::HtmlHelpAProc>);
static_assert(std::is_same_v<decltype(&FakeHtmlHelpCallCount), FakeHtmlHelpCallCountProc>);
static_assert(std::is_same_v<decltype(&FakeHtmlHelpCallAt), FakeHtmlHelpCallAtProc>);
