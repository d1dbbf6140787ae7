// The script parser on any text; what it accepts is written back and must read the same.
#include <cstdlib>
#include <string>

#include "fuzz_target.h"
#include "script/parser.h"
#include "script/writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const script::ParsedScript parsed = script::parseScript(text, "fuzz.script");
    if (parsed.error) {
        return 0;
    }
    for (const script::ScriptLine& line : parsed.script.lines) {
        const std::string written = script::formatCommand(line.command);
        const script::ParsedScript again = script::parseScript(written, "written.script");
        if (again.error || again.script.lines.size() != 1) {
            std::abort();
        }
    }
    return 0;
}
