#include "interrupt_cleanup.h"

#include <cstring>

#ifdef _WIN32

#include "wide_name.h"

#include <cwchar>
#include <string>
#include <windows.h>

namespace {

// The lock the console's handler, which runs on a thread of its own, takes
// with the program's hold.
struct Lock {
    CRITICAL_SECTION section;
    Lock() { InitializeCriticalSection(&section); }
} lock;

wchar_t registered[32768];

BOOL WINAPI onConsoleEvent(DWORD)
{
    EnterCriticalSection(&lock.section);
    // The file was opened with FILE_SHARE_DELETE: it goes when the program ends.
    if (registered[0] != '\0')
        DeleteFileW(registered);
    registered[0] = '\0';
    LeaveCriticalSection(&lock.section);
    return FALSE;
}

// Adds the handler once.
void install()
{
    static bool installed = false;
    if (!installed)
        installed = SetConsoleCtrlHandler(onConsoleEvent, TRUE) != 0;
}

// Keeps the wide name of `path` for the handler; none when it is too long.
void keepName(const char* path)
{
    std::wstring wide = wideName(path);
    registered[0] = L'\0';
    if (wide.size() >= sizeof registered / sizeof registered[0])
        return;
    std::wmemcpy(registered, wide.c_str(), wide.size() + 1);
}

} // namespace

void holdInterrupts()
{
    EnterCriticalSection(&lock.section);
}

void releaseInterrupts()
{
    LeaveCriticalSection(&lock.section);
}

#else

#include <climits>
#include <csignal>
#include <unistd.h>

namespace {

#ifdef PATH_MAX
constexpr std::size_t longestPath = PATH_MAX;
#else
constexpr std::size_t longestPath = 4096;
#endif

constexpr int interruptionSignals[] = {SIGINT, SIGTERM, SIGHUP};
char registered[longestPath];
sigset_t heldBefore;

sigset_t interruptions()
{
    sigset_t set;
    sigemptyset(&set);
    for (int signal : interruptionSignals)
        sigaddset(&set, signal);
    return set;
}

// Only async-signal-safe calls: the path was written out beforehand.
void onInterrupt(int signal)
{
    if (registered[0] != '\0')
        unlink(registered);
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    sigaction(signal, &byDefault, nullptr);
    raise(signal);
    sigset_t self;
    sigemptyset(&self);
    sigaddset(&self, signal);
    sigprocmask(SIG_UNBLOCK, &self, nullptr);
}

// Puts the handler on each signal still at its default action.
void install()
{
    for (int signal : interruptionSignals) {
        struct sigaction current {};
        if (sigaction(signal, nullptr, &current) != 0 || (current.sa_flags & SA_SIGINFO)
            || current.sa_handler != SIG_DFL)
            continue;
        struct sigaction cleanup {};
        cleanup.sa_handler = onInterrupt;
        cleanup.sa_mask = interruptions();
        cleanup.sa_flags = SA_RESTART;
        sigaction(signal, &cleanup, nullptr);
    }
}

// Keeps `path` for the handler; none when it is too long.
void keepName(const char* path)
{
    std::size_t length = std::strlen(path);
    registered[0] = '\0';
    if (length >= sizeof registered)
        return;
    std::memcpy(registered, path, length + 1);
}

} // namespace

void holdInterrupts()
{
    sigset_t set = interruptions();
    sigprocmask(SIG_BLOCK, &set, &heldBefore);
}

void releaseInterrupts()
{
    sigprocmask(SIG_SETMASK, &heldBefore, nullptr);
}

#endif

void removeOnInterrupt(const char* path)
{
    keepName(path);
    install();
}

void forgetOnInterrupt()
{
    registered[0] = '\0';
}
