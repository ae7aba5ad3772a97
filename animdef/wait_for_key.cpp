#include "wait_for_key.h"

#ifdef _WIN32

#include <cstdlib>

void waitForKey()
{
    std::system("pause");
}

#else

#include <cerrno>
#include <cstdio>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

// How long the rest of one key press (an escape sequence, the other bytes of
// a UTF-8 character) may take to follow its first byte.
constexpr int restOfKeyMilliseconds = 50;

// Reads what follows the first byte of a key press, until the input has
// been quiet for a moment.
void takeRestOfKey()
{
    pollfd input{STDIN_FILENO, POLLIN, 0};
    char bytes[64];
    while (poll(&input, 1, restOfKeyMilliseconds) > 0 && (input.revents & POLLIN)
           && read(STDIN_FILENO, bytes, sizeof bytes) > 0) {
    }
}

} // namespace

void waitForKey()
{
    termios saved;
    if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &saved) != 0)
        return;
    std::fputs("Appuyez sur une touche pour continuer...", stderr);
    termios oneKey = saved;
    oneKey.c_lflag &= ~(ICANON | ECHO | ISIG);
    oneKey.c_cc[VMIN] = 1;
    oneKey.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &oneKey);
    char key;
    while (read(STDIN_FILENO, &key, 1) < 0 && errno == EINTR) {
    }
    takeRestOfKey();
    tcflush(STDIN_FILENO, TCIFLUSH);
    tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    std::fputs("\n", stderr);
}

#endif
