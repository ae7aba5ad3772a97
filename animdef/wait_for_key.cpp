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
#include <termios.h>
#include <unistd.h>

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
    tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    std::fputs("\n", stderr);
}

#endif
