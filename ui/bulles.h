// SPDX-License-Identifier: MIT
// The tooltips of the dialogs' fields: what each does and its range.
#pragma once

class TFOPTquelvan;
class TFOPTvue;

void BullesQuelvan(TFOPTquelvan& d);
void BullesVue(TFOPTvue& d);
