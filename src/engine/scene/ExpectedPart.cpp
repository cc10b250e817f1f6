/*
 * Asks the template library, when there is one, whether a key is new.
 */
#include "engine/scene/ExpectedPart.h"

#include "base/Ambient.h"
#include "engine/templates/TemplateLibrary.h"

bool IsNewMissingPart(std::string key) {
    const TemplateLibrary* library = Ambient<TemplateLibrary>::TryGet();
    return !library || library->IsFirstReport(std::move(key));
}
