#include "platform/fonts.h"

#include "core/text.h"
#include "platform/front_window.h"

bool create_window_font(front_window& record) {
    const FontDescription& font = record.font_desc;
    const auto cell = front_host->set_window_font(
        window_index(record), {.face = font.face, .height = font.height, .width = font.width, .weight = font.weight});
    record.has_font = cell.has_value();
    if (!cell) return false;
    const bool sized = font.width != 0 && font.height != 0;
    record.font_width = sized ? font.width : cell->width;
    record.font_height = sized ? font.height : cell->height;
    return true;
}

void choose_window_font(front_window& record) {
    host::FontRequest request = {.face = record.font_desc.face,
                                 .height = record.font_desc.height,
                                 .width = record.font_desc.width,
                                 .weight = record.font_desc.weight};
    if (!front_host->choose_font(window_index(record), request)) return;
    record.font_desc = {.height = request.height,
                        .width = request.width,
                        .weight = request.weight,
                        .face = cut_text(request.face, FontDescription::face_bytes)};
    create_window_font(record);
    record.bizarre = true;
    record.tile_width = record.font_width;
    record.tile_height = record.font_height;
    compute_window_size(record);
    apply_window_size(record);
}
