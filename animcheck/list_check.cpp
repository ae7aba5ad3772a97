#include "list_check.h"

#include "definition_check.h"
#include "definition_file_writer.h"
#include "finding_queue.h"
#include "frame_checks.h"
#include "list_checks.h"
#include "source_list_reader.h"
#include "utf16_list.h"

#include <system_error>

void checkListText(std::string_view text, const CheckSettings& settings,
                   const std::function<void(const Finding&)>& sink)
{
    // The compiler's table, read on past a stray frame, so that the walk
    // reports the whole list; without one it is the table animdef writes.
    const AnimTable table = readSourceList(text, true);
    FindingQueue findings{sink, settings.severities, settings.fixes};
    if (!settings.lookAtFiles || isUtf16Text(text)) {
        checkSourceList(text, table, findings);
        return;
    }
    FrameChecks frames = startFrameChecks(text, settings.folder, settings.rememberedFiles);
    // What animdef would write is made only where there is a Def.txt to compare it with.
    std::error_code noFile;
    if (table.strayFrameLine == 0 && std::filesystem::is_regular_file(settings.folder / "Def.txt", noFile))
        checkDefinitionFile(settings.folder, definitionFileText(table, text), findings);
    checkSourceList(text, table, findings,
                    [&](const ListedFrame& frame) { checkListedFrame(frames, frame, findings); });
}
