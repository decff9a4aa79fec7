# The welcome carousel's four clips, made at build time with ffmpeg from generated gradients
# and text (our own media: nothing is downloaded). Without ffmpeg the clips are left out and
# the cards show their still colour.
#   velmar_welcome_clips(<out-var>)  -> list of generated .mp4 files (empty without ffmpeg)
function(velmar_welcome_clips out_var)
  find_program(VELMAR_FFMPEG ffmpeg)
  set(fonts /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
  if(NOT VELMAR_FFMPEG OR NOT EXISTS ${fonts})
    message(STATUS "velmar: ffmpeg or DejaVu font missing; the welcome cards show stills")
    set(${out_var} "" PARENT_SCOPE)
    return()
  endif()
  set(colors "0x655BDC;0x0086F8;0xFF2920;0x278C65")
  set(words "Conecte;Gestão;Dados;Impacto")
  set(clips "")
  foreach(i RANGE 1 4)
    math(EXPR at "${i} - 1")
    list(GET colors ${at} color)
    list(GET words ${at} word)
    set(clip ${CMAKE_CURRENT_BINARY_DIR}/videos/slide_${i}_final.mp4)
    set(filter "gradients=s=640x360:c0=${color}:c1=0x1E1B4B:d=3:r=24:speed=0.03,drawtext=fontfile=${fonts}:text=${word}:fontsize=84:fontcolor=white@0.9:x=(w-tw)/2:y=(h-th)/2+16*sin(2*PI*t/3)")
    add_custom_command(OUTPUT ${clip}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/videos
      COMMAND ${VELMAR_FFMPEG} -v error -y -f lavfi -i "${filter}" -t 3 -c:v libx264 -pix_fmt yuv420p
              -preset veryfast -crf 30 -movflags +faststart -an ${clip}
      DEPENDS ${CMAKE_SOURCE_DIR}/assets/videos/make_clips.cmake
      COMMENT "Making welcome clip ${i}"
      VERBATIM)
    set_source_files_properties(${clip} PROPERTIES GENERATED TRUE QT_RESOURCE_ALIAS videos/slide_${i}_final.mp4)
    list(APPEND clips ${clip})
  endforeach()
  set(${out_var} ${clips} PARENT_SCOPE)
endfunction()
