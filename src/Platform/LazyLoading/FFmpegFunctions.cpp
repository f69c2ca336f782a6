/*
 * Defines FFmpeg's C functions in the program itself, so that calls written against the usual
 * headers link without the libraries. The first call of a forwarder asks the LazyLibrary named in
 * its line for the real address, which opens that library if needed; the address stays in a static
 * of the forwarder, and later calls go straight through it. A library or function that is missing
 * therefore shows up at the first call that needs it, and ends the program there. av_log is
 * written by hand because the macro cannot forward variable arguments.
 */
#include "Platform/LazyLoading/LazyFunctions.h"
#include "Platform/LazyLoading/LazyLibraries.h"

// FFmpeg's libraries, opened when the program first decodes, encodes or reports on video: linked
// in the usual way they load about 130 further libraries (codecs, network protocols) at every
// start.

#include <cstdarg>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
#include <libavutil/dict.h>
#include <libavutil/frame.h>
#include <libavutil/hwcontext.h>
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
#include <libavutil/mathematics.h>
#include <libavutil/opt.h>
#include <libavutil/pixdesc.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

// The headers mark some functions av_warn_unused_result, which a function type given as a template
// argument drops; the forwarders keep the declarations' attributes all the same.
#pragma GCC diagnostic ignored "-Wignored-attributes"

TSV_LAZY_FUNCTION(LazyLibraries::avutil, av_buffer_create, 5)
TSV_LAZY_FUNCTION(LazyLibraries::avutil, av_buffer_ref, 1)
TSV_LAZY_FUNCTION(LazyLibraries::avutil, av_buffer_unref, 1)
TSV_LAZY_FUNCTION(LazyLibraries::avutil, av_color_primaries_name, 1)
TSV_LAZY_FUNCTION(LazyLibraries::avutil, av_color_range_name, 1)
TSV_LAZY_FUNCTION(LazyLibraries::avutil, av_color_space_name, 1)
TSV_LAZY_FUNCTION(LazyLibraries::avutil, av_color_transfer_name, 1)
TSV_LAZY_FUNCTION(LazyLibraries::avutil, av_d2q, 2)
TSV_LAZY_FUNCTION(LazyLibraries::avutil, av_dict_free, 1)
TSV_LAZY_FUNCTION(LazyLibraries::avutil, av_dict_get, 4)
TSV_LAZY_FUNCTION(LazyLibraries::avutil, av_dict_set, 4)
TSV_LAZY_FUNCTION(LazyLibraries::avutil, av_frame_alloc, 0)
TSV_LAZY_FUNCTION(LazyLibraries::avutil, av_frame_clone, 1)
TSV_LAZY_FUNCTION(LazyLibraries::avutil, av_frame_copy_props, 2)
TSV_LAZY_FUNCTION(LazyLibraries::avutil, av_frame_free, 1)
TSV_LAZY_FUNCTION(LazyLibraries::avutil, av_frame_get_buffer, 2)
TSV_LAZY_FUNCTION(LazyLibraries::avutil, av_frame_is_writable, 1)
TSV_LAZY_FUNCTION(LazyLibraries::avutil, av_frame_make_writable, 1)
TSV_LAZY_FUNCTION(LazyLibraries::avutil, av_frame_move_ref, 2)
TSV_LAZY_FUNCTION(LazyLibraries::avutil, av_frame_ref, 2)
TSV_LAZY_FUNCTION(LazyLibraries::avutil, av_frame_unref, 1)
TSV_LAZY_FUNCTION(LazyLibraries::avutil, av_freep, 1)
TSV_LAZY_FUNCTION(LazyLibraries::avutil, av_get_picture_type_char, 1)
TSV_LAZY_FUNCTION(LazyLibraries::avutil, av_get_pix_fmt_name, 1)
TSV_LAZY_FUNCTION(LazyLibraries::avutil, av_hwdevice_ctx_create, 5)
TSV_LAZY_FUNCTION(LazyLibraries::avutil, av_hwdevice_get_type_name, 1)
TSV_LAZY_FUNCTION(LazyLibraries::avutil, av_hwframe_transfer_data, 3)
TSV_LAZY_FUNCTION(LazyLibraries::avutil, av_image_alloc, 6)
TSV_LAZY_FUNCTION(LazyLibraries::avutil, av_image_check_size, 4)
TSV_LAZY_FUNCTION(LazyLibraries::avutil, av_image_copy, 7)
TSV_LAZY_FUNCTION(LazyLibraries::avutil, av_image_fill_black, 6)
TSV_LAZY_FUNCTION(LazyLibraries::avutil, av_image_get_buffer_size, 4)
TSV_LAZY_FUNCTION(LazyLibraries::avutil, av_log_default_callback, 4)
TSV_LAZY_FUNCTION(LazyLibraries::avutil, av_log_get_level, 0)
TSV_LAZY_FUNCTION(LazyLibraries::avutil, av_log_set_callback, 1)
TSV_LAZY_FUNCTION(LazyLibraries::avutil, av_log_set_flags, 1)
TSV_LAZY_FUNCTION(LazyLibraries::avutil, av_log_set_level, 1)
TSV_LAZY_FUNCTION(LazyLibraries::avutil, av_opt_find, 5)
TSV_LAZY_FUNCTION(LazyLibraries::avutil, av_opt_get_int, 4)
TSV_LAZY_FUNCTION(LazyLibraries::avutil, av_opt_set_int, 4)
TSV_LAZY_FUNCTION(LazyLibraries::avutil, av_pix_fmt_desc_get, 1)
TSV_LAZY_FUNCTION(LazyLibraries::avutil, av_rescale_q, 3)
TSV_LAZY_FUNCTION(LazyLibraries::avutil, av_rescale_q_rnd, 4)
TSV_LAZY_FUNCTION(LazyLibraries::avutil, av_strerror, 3)
TSV_LAZY_FUNCTION(LazyLibraries::avutil, av_version_info, 0)
TSV_LAZY_FUNCTION(LazyLibraries::avutil, av_vlog, 4)

// Variadic: forwarded through its va_list form.
extern "C" void av_log(void* context, int level, const char* format, ...)
{
    // C and C++ cannot pass a received "..." on to another variadic function, so the arguments are
    // gathered in a va_list for av_vlog, which takes the same context, level and format. av_vlog
    // is itself a forwarder, defined just above: the name looked up in libavutil is av_vlog, and
    // the first message opens the library if nothing else has. For example, av_log(context,
    // AV_LOG_ERROR, "%d of %d", 3, 7) becomes av_vlog with a list from which 3 and then 7 are
    // read.
    va_list arguments;
    // va_start must be given the last named parameter, so this has to change if a parameter is
    // ever added after format; the list starts with the argument that follows it.
    va_start(arguments, format);
    // The format and the list are passed on unread, so the caller's arguments must match the
    // conversions in format just as in a direct call. The list cannot be read again after this
    // call, because its state is then indeterminate; a second use would need a va_copy made
    // beforehand.
    av_vlog(context, level, format, arguments);
    // Each va_start needs its va_end in the same function, so no return may be put between the
    // two; av_vlog does not end the list for its caller.
    va_end(arguments);
}
// The number is the function's parameter count. It selects the macros that write out the
// parameters, and a static_assert compares it with the header's declaration, so a wrong count does
// not compile; with 0, as here, the forwarder takes and passes nothing. A further function needs a
// line of its own with the library that has it, since the lookup goes through that library's
// handle. The macros reach up to eleven parameters, the count of sws_getCachedContext.
TSV_LAZY_FUNCTION(LazyLibraries::avutil, avutil_license, 0)
TSV_LAZY_FUNCTION(LazyLibraries::avutil, avutil_version, 0)

TSV_LAZY_FUNCTION(LazyLibraries::swresample, swresample_version, 0)

TSV_LAZY_FUNCTION(LazyLibraries::swscale, sws_alloc_context, 0)
TSV_LAZY_FUNCTION(LazyLibraries::swscale, sws_freeContext, 1)
TSV_LAZY_FUNCTION(LazyLibraries::swscale, sws_getCachedContext, 11)
TSV_LAZY_FUNCTION(LazyLibraries::swscale, sws_getCoefficients, 1)
TSV_LAZY_FUNCTION(LazyLibraries::swscale, sws_getContext, 10)
TSV_LAZY_FUNCTION(LazyLibraries::swscale, sws_init_context, 3)
TSV_LAZY_FUNCTION(LazyLibraries::swscale, sws_scale, 7)
TSV_LAZY_FUNCTION(LazyLibraries::swscale, sws_scale_frame, 3)
TSV_LAZY_FUNCTION(LazyLibraries::swscale, sws_setColorspaceDetails, 8)
TSV_LAZY_FUNCTION(LazyLibraries::swscale, swscale_version, 0)

TSV_LAZY_FUNCTION(LazyLibraries::avcodec, av_codec_is_decoder, 1)
TSV_LAZY_FUNCTION(LazyLibraries::avcodec, av_codec_is_encoder, 1)
TSV_LAZY_FUNCTION(LazyLibraries::avcodec, av_codec_iterate, 1)
TSV_LAZY_FUNCTION(LazyLibraries::avcodec, av_packet_alloc, 0)
TSV_LAZY_FUNCTION(LazyLibraries::avcodec, av_packet_free, 1)
TSV_LAZY_FUNCTION(LazyLibraries::avcodec, av_packet_rescale_ts, 3)
TSV_LAZY_FUNCTION(LazyLibraries::avcodec, av_packet_unref, 1)
TSV_LAZY_FUNCTION(LazyLibraries::avcodec, avcodec_alloc_context3, 1)
TSV_LAZY_FUNCTION(LazyLibraries::avcodec, avcodec_find_decoder, 1)
TSV_LAZY_FUNCTION(LazyLibraries::avcodec, avcodec_find_decoder_by_name, 1)
TSV_LAZY_FUNCTION(LazyLibraries::avcodec, avcodec_find_encoder, 1)
TSV_LAZY_FUNCTION(LazyLibraries::avcodec, avcodec_find_encoder_by_name, 1)
TSV_LAZY_FUNCTION(LazyLibraries::avcodec, avcodec_flush_buffers, 1)
TSV_LAZY_FUNCTION(LazyLibraries::avcodec, avcodec_free_context, 1)
TSV_LAZY_FUNCTION(LazyLibraries::avcodec, avcodec_get_hw_config, 2)
TSV_LAZY_FUNCTION(LazyLibraries::avcodec, avcodec_get_name, 1)
TSV_LAZY_FUNCTION(LazyLibraries::avcodec, avcodec_open2, 3)
TSV_LAZY_FUNCTION(LazyLibraries::avcodec, avcodec_parameters_from_context, 2)
TSV_LAZY_FUNCTION(LazyLibraries::avcodec, avcodec_parameters_to_context, 2)
TSV_LAZY_FUNCTION(LazyLibraries::avcodec, avcodec_receive_frame, 2)
TSV_LAZY_FUNCTION(LazyLibraries::avcodec, avcodec_receive_packet, 2)
TSV_LAZY_FUNCTION(LazyLibraries::avcodec, avcodec_send_frame, 2)
TSV_LAZY_FUNCTION(LazyLibraries::avcodec, avcodec_send_packet, 2)
TSV_LAZY_FUNCTION(LazyLibraries::avcodec, avcodec_version, 0)

TSV_LAZY_FUNCTION(LazyLibraries::avformat, av_find_best_stream, 6)
TSV_LAZY_FUNCTION(LazyLibraries::avformat, av_guess_format, 3)
TSV_LAZY_FUNCTION(LazyLibraries::avformat, av_guess_frame_rate, 3)
TSV_LAZY_FUNCTION(LazyLibraries::avformat, av_interleaved_write_frame, 2)
TSV_LAZY_FUNCTION(LazyLibraries::avformat, av_read_frame, 2)
TSV_LAZY_FUNCTION(LazyLibraries::avformat, av_seek_frame, 4)
TSV_LAZY_FUNCTION(LazyLibraries::avformat, av_write_trailer, 1)
TSV_LAZY_FUNCTION(LazyLibraries::avformat, avformat_alloc_output_context2, 4)
TSV_LAZY_FUNCTION(LazyLibraries::avformat, avformat_close_input, 1)
TSV_LAZY_FUNCTION(LazyLibraries::avformat, avformat_find_stream_info, 2)
TSV_LAZY_FUNCTION(LazyLibraries::avformat, avformat_free_context, 1)
TSV_LAZY_FUNCTION(LazyLibraries::avformat, avformat_new_stream, 2)
TSV_LAZY_FUNCTION(LazyLibraries::avformat, avformat_open_input, 4)
TSV_LAZY_FUNCTION(LazyLibraries::avformat, avformat_query_codec, 3)
TSV_LAZY_FUNCTION(LazyLibraries::avformat, avformat_version, 0)
TSV_LAZY_FUNCTION(LazyLibraries::avformat, avformat_write_header, 2)
TSV_LAZY_FUNCTION(LazyLibraries::avformat, avio_closep, 1)
TSV_LAZY_FUNCTION(LazyLibraries::avformat, avio_open, 3)
