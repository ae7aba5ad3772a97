/* The two tools written the plain way, with formatted stdio reads and
 * writes and one heap copy per name: the yardstick the benchmark holds the
 * real tools against. Not part of the project's programs.
 *
 *   plain_stdio animdef      (in the folder of DefI.txt)
 *   plain_stdio framelist    (answers on standard input)
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* One '#' word of the definition with the frames after it. `first` and `last` number the frames
   across all animations, both ends included; name and frame names are heap copies. */
struct Anim { char* name; char** frames; int first, last, count; float value; };

static int animdef(void)
{
    FILE* in = fopen("DefI.txt", "r");
    if (!in)
        return 1;
    struct Anim* anims = NULL;
    int animCount = 0, spriteCount = 0;
    char token[500];
    /* The width 499 leaves room in `token` for the terminating zero; a longer word arrives as
       several tokens. */
    while (fscanf(in, "%499s", token) == 1) {
        if (token[0] == '#') {
            anims = realloc(anims, sizeof *anims * (animCount + 1));
            struct Anim* a = &anims[animCount++];
            a->name = strdup(token + 1);
            a->frames = NULL;
            a->count = 0;
            a->first = spriteCount;
            /* One below `first` is an empty range, so an animation without frames writes no frame
               lines. */
            a->last = spriteCount - 1;
            a->value = 0;
            if (fscanf(in, "%f", &a->value) != 1)
                a->value = 0;
        } else if (animCount > 0) {
            /* Words before the first '#' word belong to no animation: they are neither kept nor
               counted. */
            struct Anim* a = &anims[animCount - 1];
            a->frames = realloc(a->frames, sizeof *a->frames * (a->count + 1));
            a->frames[a->count++] = strdup(token);
            /* For "#walk 0.1 a b #run 0.2 c", walk gets 0 to 1 and run 2 to 2. */
            a->last = spriteCount++;
        }
    }
    fclose(in);
    FILE* out = fopen("Def.txt", "w");
    if (!out)
        return 1;
    /* The total stands first in the output, which is why all the input is read before any writing. */
    fprintf(out, "SPRITES %d\n\n", spriteCount);
    for (int i = 0; i < animCount; ++i) {
        for (int k = 0; k <= anims[i].last - anims[i].first; ++k)
            fprintf(out, "%s\n", anims[i].frames[k]);
        fprintf(out, "\n");
    }
    for (int i = 0; i < animCount; ++i)
        fprintf(out, "ANIM %s %d %d %f\n", anims[i].name, anims[i].first, anims[i].last, anims[i].value);
    return fclose(out) != 0;
}

static int framelist(void)
{
    char prefix[255] = "", extension[50] = "";
    int highest = 0;
    printf("Rentrer le nom du sprite avant le numero et sans le format : \n");
    scanf("%254s", prefix);
    printf("Rentrer le nombre de sprites (sans compter le sprite 0) :\n");
    scanf("%d", &highest);
    printf("Rentrer le format (Exemple : \".png\") :\n");
    scanf("%49s", extension);
    /* The count leaves out sprite 0, so 3 prints four names, numbered 0 to 3. */
    for (int i = 0; i < highest + 1; ++i)
        printf("%s%d%s\n", prefix, i, extension);
    printf("\n\n\n");
    return 0;
}

int main(int argc, char** argv)
{
    if (argc == 2 && strcmp(argv[1], "animdef") == 0)
        return animdef();
    if (argc == 2 && strcmp(argv[1], "framelist") == 0)
        return framelist();
    fprintf(stderr, "usage: plain_stdio animdef|framelist\n");
    return 2;
}
