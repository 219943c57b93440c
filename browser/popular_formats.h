// The 40 file-name patterns whose files the statistics count.
#pragma once

namespace tl {

void fillPopularFormats();

}  // namespace tl
