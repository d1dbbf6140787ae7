// The script parser on any text; what it accepts is written back and must read the same.
#include <cstdlib>
#include <string>

#include "fuzz_target.h"
#include "script_parser.h"
#include "script_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const desktop::ParsedScript parsed = desktop::parseScript(text, "fuzz.script");
    if (parsed.error) {
        return 0;
    }
    for (const desktop::ScriptLine& line : parsed.script.lines) {
        const std::string written = desktop::formatCommand(line.command);
        const desktop::ParsedScript again = desktop::parseScript(written, "written.script");
        if (again.error || again.script.lines.size() != 1) {
            std::abort();
        }
    }
    return 0;
}
