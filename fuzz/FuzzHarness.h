#pragma once
// What every fuzz target shares: a data folder of its own (made once, emptied at the start of each run), the
// shipped data files to put beside the fuzzed one, and seams that answer every message box at once, so a
// loader never waits for a user.
//
// A target is a file fuzz/<name>.cpp that defines LLVMFuzzerTestOneInput. The fuzzer build links each target on
// its own; the regression tests (tests/fuzz/) link them all, each one renamed to FuzzTarget_<name>.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace dmbj::fuzz {

// Starts one run: a fresh program state (GameState, closed session files) over the emptied data folder, which
// is both DataPath and AppFolder. Message boxes get their default button, input boxes an empty text, sounds
// and web pages go nowhere, waits take no time and a wait that would never end is reported as a hang.
void BeginRun();

QString DataFolder();
QString DataFilePath(const QString& name);

// Writes a file of the data folder.
void PutFile(const QString& name, const QByteArray& bytes);
void PutFile(const QString& name, const std::uint8_t* data, std::size_t size);
QByteArray ReadFile(const QString& name);

// Copies shipped data files (by name, from the build's share folder) into the data folder; for an empty list
// every one but the pictures and sounds. A name the share folder lacks is skipped.
void PutShippedFiles(const QStringList& names = {});
// The bytes of a shipped file (empty when the share folder lacks it).
QByteArray Shipped(const QString& name);
// The folder the seed files of the targets lie in: the build's share folder and fuzz/seeds/<target>/.
QString ShareFolder();
QString SeedFolder(const QString& target);
// A kept seed file of fuzz/seeds/<target>/ (the files the program makes itself, such as a names file).
QByteArray SeedFile(const QString& target, const QString& name);

// A fault a loader let through. The default aborts (the fuzzer keeps the input); the regression tests install
// a handler that fails the test instead.
void Fail(const std::string& what);
void SetFailureHandler(std::function<void(const std::string&)> handler);

}  // namespace dmbj::fuzz

#define DMBJ_FUZZ_CHECK(cond)                                                                                  \
    do {                                                                                                       \
        if (!(cond)) ::dmbj::fuzz::Fail(std::string(__FILE__ ":") + std::to_string(__LINE__) + ": " #cond);    \
    } while (0)
