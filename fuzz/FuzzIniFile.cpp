// The INI store on any file: every read of the settings' keys, then a save of them. A file read
// and saved unchanged must come back byte for byte; after the save, every key reads back as
// written and the file reads as the text in memory did.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "FuzzFile.h"
#include "IniFile.h"

namespace {

std::string Get(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Check(bool ok) {
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = FuzzInputFile(".ini", data, size).toStdString();
    const std::string original(reinterpret_cast<const char*>(data), size);
    // No store: a file that can't be written must fail, not wander off somewhere.
    TMemIniFile ini(path, std::filesystem::path());
    ini.ReadInteger("Main", "CalculationType", 0);
    ini.ReadBool("Rounding", "RoundUpCheckBoxChecked", false);
    ini.ReadInteger("Rounding", "RoundUpItemIndex", 0);
    ini.ReadFloat("Rates", "Commission", 15, ".");
    const std::string before = ini.ReadString("Other", "Key", "none");
    Check(ini.ReadString("Rates", "AgentVat", "").size() <= 2047);

    if (static_cast<std::int64_t>(size) > TMemIniFile::MaxFileSize)
        return 0;
    ini.UpdateFile();
    Check(Get(path) == original);

    ini.WriteInteger("Main", "CalculationType", -1);
    ini.WriteBool("Rounding", "RoundUpCheckBoxChecked", true);
    ini.WriteFloat("Rates", "Commission", 12.5);
    ini.WriteFloat("Rates", "AgentVat", 1e-300);
    ini.UpdateFile();
    const TMemIniFile again(path, std::filesystem::path());
    Check(again.ReadInteger("Main", "CalculationType", 0) == -1);
    Check(again.ReadBool("Rounding", "RoundUpCheckBoxChecked", false));
    Check(again.ReadFloat("Rates", "Commission", 15, ".") == 12.5);
    Check(again.ReadFloat("Rates", "AgentVat", 15, ".") == 1e-300);
    Check(again.ReadString("Other", "Key", "none") == before);
    return 0;
}
