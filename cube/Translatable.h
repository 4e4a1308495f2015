// SPDX-License-Identifier: GPL-3.0-or-later
// A text a person reads, written where it belongs in the described English and translated
// where it is shown (vcl/Translate.h), in the context named here. The mark lets the
// translators' tools find it; the text itself stays as written.
#pragma once

#define TRANSLATABLE(context, source) source
