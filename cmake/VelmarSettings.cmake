# Deployment settings: build-time defaults, each overridable at run time by the
# environment variable of the same name. None of these is a secret.
set(VELMAR_GATEWAY_HOST "api.velmar.app" CACHE STRING "Gateway host (https unless loopback)")
set(VELMAR_API_KEY "6f1c2b7e-9d41-4c8a-a3e5-2b7d90c4f812" CACHE STRING "Value of the gateway's API-key header")
set(VELMAR_CONNECTIVITY_HOST "velmar.app" CACHE STRING "Public host name the connectivity probe resolves")
set(VELMAR_OPERATOR_EMAIL "operacao@velmar.app" CACHE STRING "Operator address that unlocks the administration panel")
set(VELMAR_WEBSITE_URL "https://velmar.app" CACHE STRING "Public web site")
set(VELMAR_VIDEO_CHECK_URL "https://velmar.app/api/video-check" CACHE STRING "Video-link check address")
set(VELMAR_DOCUMENT_VIEWER_URL "https://docs.google.com" CACHE STRING "Online document viewer (scheme and host) that draws public documents from their address")
set(VELMAR_SUPPORT_CHAT_URL "https://velmar.app/suporte/chat" CACHE STRING "Support team's chat link")
set(VELMAR_SUPPORT_WHATSAPP "5511999999999" CACHE STRING "Support team's WhatsApp number")
set(VELMAR_WHATSAPP_SEND_URL "https://api.whatsapp.com/send" CACHE STRING "WhatsApp click-to-chat address (phone and text go in its query)")
set(VELMAR_MAPS_URL "https://www.google.com" CACHE STRING "Web map service the address pages open (paths /maps/@ and /maps/place/)")
set(VELMAR_SOUNDS_HOST "https://velmar.app" CACHE STRING "Web host the metronome may take sounds from")
set(VELMAR_MEDIA_STATIC_BASE "https://static.velmar.app/media/" CACHE STRING "Static file base of the media store (ends in /); the list form of an upload reply is relative to it")
set(VELMAR_CLOUD_API_KEY "" CACHE STRING "Cloud project API key (secret: give it through the environment)")
set(VELMAR_CLOUD_APP_ID "1:000000000000:ios:velmar" CACHE STRING "Cloud project application identifier")
set(VELMAR_CLOUD_SENDER_ID "000000000000" CACHE STRING "Cloud project messaging sender identifier")
set(VELMAR_CLOUD_PROJECT_ID "velmar-app" CACHE STRING "Cloud project identifier")
set(VELMAR_CLOUD_STORAGE_BUCKET "velmar-app.appspot.com" CACHE STRING "Cloud project storage bucket")
set(VELMAR_CLOUD_BUNDLE_ID "app.velmar.dashboard" CACHE STRING "Cloud project bundle identifier")
set(VELMAR_PASSWORD_PUBLIC_KEY_FILE "${CMAKE_SOURCE_DIR}/assets/keys/password_public_key.pem" CACHE FILEPATH "PEM of the password-encryption public key")
set(VELMAR_EMAIL_CHECK_OFFSET "0" CACHE STRING "Offset shared with the service by the e-mail check")
set(VELMAR_PEOPLE_CHECK_OFFSET "0" CACHE STRING "Offset shared with the service by the people CPF check")
set(VELMAR_SIM_PORT "8787" CACHE STRING "Port of the local sample gateway")
set(VELMAR_MAX_REPLY_BYTES "33554432" CACHE STRING "Largest reply body the client reads from the gateway (bytes, after decompression)")
# leisure: the bible text is not shipped; a licensed file in the reader's format replaces the sample.
set(VELMAR_BIBLE_FILE ":/Velmar/App/Bible/amostra_biblia.json" CACHE STRING "Bible text file the reader loads (a path, or :/ for a built-in resource)")
set(VELMAR_BIBLE_VERSION_ABBREV "AMOSTRA" CACHE STRING "Abbreviation of the bible version in VELMAR_BIBLE_FILE")
set(VELMAR_BIBLE_VERSION_NAME "Texto de amostra" CACHE STRING "Name of the bible version in VELMAR_BIBLE_FILE")
# support: the service's assistants, by the identifier every request names
set(VELMAR_AGENT_NERIO "nerio" CACHE STRING "Agent identifier of the platform assistant")
set(VELMAR_AGENT_LUMEN_AI "lumenAi" CACHE STRING "Agent identifier of the bible assistant")
set(VELMAR_AGENT_TOBIN "tobin" CACHE STRING "Agent identifier of the finance module's assistant")
set(VELMAR_AGENT_CORVEL "corvel" CACHE STRING "Agent identifier of the people module's assistant")
# church: the public list of Brazilian banks the payment-account wizard shows (GET /api/banks/v1)
set(VELMAR_BANK_LIST_HOST "brasilapi.com.br" CACHE STRING "Host of the bank-list service (https unless loopback)")
# canvas
set(VELMAR_CANVAS_PLACEHOLDER_URL "https://placehold.co/300x300.png" CACHE STRING "Picture a new image layer of the canvas editor starts with (300 px)")
# people
set(VELMAR_PEOPLE_TEMPLATE_URL "https://static.velmar.app/modelos/importacao-pessoas.xlsx" CACHE STRING "Download address of the people import's template spreadsheet (http or https)")

set(VELMAR_SETTING_NAMES
  VELMAR_GATEWAY_HOST VELMAR_API_KEY VELMAR_CONNECTIVITY_HOST VELMAR_OPERATOR_EMAIL
  VELMAR_WEBSITE_URL VELMAR_VIDEO_CHECK_URL VELMAR_DOCUMENT_VIEWER_URL VELMAR_SUPPORT_CHAT_URL VELMAR_SUPPORT_WHATSAPP
  VELMAR_WHATSAPP_SEND_URL VELMAR_MAPS_URL
  VELMAR_SOUNDS_HOST VELMAR_CLOUD_API_KEY VELMAR_CLOUD_APP_ID VELMAR_CLOUD_SENDER_ID
  VELMAR_CLOUD_PROJECT_ID VELMAR_CLOUD_STORAGE_BUCKET VELMAR_CLOUD_BUNDLE_ID
  VELMAR_EMAIL_CHECK_OFFSET VELMAR_SIM_PORT VELMAR_MAX_REPLY_BYTES
  VELMAR_PEOPLE_CHECK_OFFSET VELMAR_MEDIA_STATIC_BASE
  VELMAR_BIBLE_FILE VELMAR_BIBLE_VERSION_ABBREV VELMAR_BIBLE_VERSION_NAME
  VELMAR_AGENT_NERIO VELMAR_AGENT_LUMEN_AI VELMAR_AGENT_TOBIN VELMAR_AGENT_CORVEL
  VELMAR_CANVAS_PLACEHOLDER_URL
  VELMAR_PEOPLE_TEMPLATE_URL
  VELMAR_BANK_LIST_HOST)

if(EXISTS "${VELMAR_PASSWORD_PUBLIC_KEY_FILE}")
  file(READ "${VELMAR_PASSWORD_PUBLIC_KEY_FILE}" VELMAR_PASSWORD_PUBLIC_KEY_PEM)
else()
  set(VELMAR_PASSWORD_PUBLIC_KEY_PEM "")
endif()
