/*
 * Creates the shared host state on first use, finds catalogues by exact code and derives the
 * language from the version text.
 */
#include "host/HostContext.h"

HostContext& TheHostContext() {
    static HostContext context;
    return context;
}

const HostCatalogue* HostContext::FindCatalogue(const char* code) const {
    if (!code) return nullptr;
    for (const HostCatalogue& catalogue : catalogues)
        if (catalogue.code == code) return &catalogue;
    return nullptr;
}

bool HostIsRussian(const HostContext& context) {
    // back() needs a non-empty text; an empty one counts as not Russian.
    return !context.versionText.empty() && context.versionText.back() == 'R';
}
