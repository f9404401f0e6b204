#pragma once
// The start-with-the-session entry follows the general settings window's box
// "Bilgisayar açıldığında otomatik çalış" (chk_oto_calis).
void UpdateAutoStart();
