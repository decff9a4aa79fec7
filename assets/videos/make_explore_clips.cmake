# The explore feed's sample clips for the sample gateway, made at build time with ffmpeg from
# generated gradients and text (our own media). Without ffmpeg no clip is made and the sample
# short and video report that they cannot load.
#   velmar_explore_clips(<out-var> <dir>) -> the generated .mp4 files in <dir>
function(velmar_explore_clip out_var dir name size seconds color word)
  set(fonts /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
  set(clip ${dir}/${name}.mp4)
  set(filter "gradients=s=${size}:c0=${color}:c1=0x1E1B4B:d=${seconds}:r=24:speed=0.03,drawtext=fontfile=${fonts}:text=${word}:fontsize=48:fontcolor=white:x=(w-tw)/2:y=(h-th)/2+16*sin(2*PI*t/3)")
  add_custom_command(OUTPUT ${clip}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${VELMAR_FFMPEG} -v error -y -f lavfi -i "${filter}" -f lavfi -i "sine=frequency=440:duration=${seconds}"
            -t ${seconds} -c:v libx264 -pix_fmt yuv420p -preset veryfast -crf 32 -c:a aac -b:a 64k
            -movflags +faststart ${clip}
    DEPENDS ${CMAKE_SOURCE_DIR}/assets/videos/make_explore_clips.cmake
    COMMENT "Making explore clip ${name}"
    VERBATIM)
  set(${out_var} ${clip} PARENT_SCOPE)
endfunction()

function(velmar_explore_clips out_var dir)
  find_program(VELMAR_FFMPEG ffmpeg)
  if(NOT VELMAR_FFMPEG OR NOT EXISTS /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
    set(${out_var} "" PARENT_SCOPE)
    return()
  endif()
  velmar_explore_clip(short ${dir} short 360x640 6 0x655BDC Short)
  velmar_explore_clip(video ${dir} video 640x360 12 0x0086F8 Tutorial)
  set(${out_var} ${short} ${video} PARENT_SCOPE)
endfunction()
