#include "list_check.h"

#include "definition_check.h"
#include "definition_file_writer.h"
#include "finding_queue.h"
#include "frame_checks.h"
#include "list_checks.h"
#include "source_list_reader.h"
#include "utf16_list.h"

void checkListText(std::string_view text, const CheckSettings& settings,
                   const std::function<void(const Finding&)>& sink)
{
    // The compiler's table, read on past a stray frame, so that the walk
    // reports the whole list; without one it is the table animdef writes.
    const AnimTable table = readSourceList(text, true);
    FindingQueue findings{sink, settings.severities, settings.fixes, settings.off};
    if (isUtf16Text(text)) {
        checkSourceList(text, table, findings);
        return;
    }
    if (table.strayFrameLine == 0 && (settings.lookAtFiles || settings.definitionNamed)) {
        const DefinitionFile definition{settings.definition.empty() ? settings.folder / "Def.txt" : settings.definition,
                                        settings.definitionName, settings.requireDefinition};
        checkDefinitionFile(definition, [&] { return definitionFileText(table, text); }, findings);
    }
    if (!settings.lookAtFiles) {
        checkSourceList(text, table, findings);
        return;
    }
    FrameChecks frames = startFrameChecks(
        text, settings.folder, unusedFramesOf(settings.unusedFrames, settings.unusedFramesFolder, settings.folder),
        settings.rememberedFiles);
    checkSourceList(text, table, findings, [&](const ListedFrame& frame) {
        // Once the report cannot be written, no frame file is opened for it.
        if (!settings.stopped || !settings.stopped())
            checkListedFrame(frames, frame, findings);
    });
}
