#include "language_server.h"

#include "binary_stream.h"
#include "json_fields.h"
#include "list_diagnostics.h"
#include "list_outline.h"
#include "message_framing.h"
#include "open_documents.h"
#include "project_version.h"

#include <array>
#include <string>
#include <string_view>

namespace {

// The protocol's error codes that the server answers with.
enum ErrorCode {
    parseError = -32700,
    invalidRequest = -32600,
    methodNotFound = -32601,
    invalidParams = -32602,
    serverNotInitialized = -32002,
};

// The id of the server's one request: that the client watch the files.
constexpr std::string_view watchRequest = "watch-files";

// The whole state of a session.
struct Session {
    std::FILE* in = nullptr;
    CheckedOutput* out = nullptr;
    std::FILE* err = nullptr;
    bool initialized = false;    // "initialize" answered
    bool shutDown = false;       // "shutdown" answered
    bool exited = false;         // "exit" received
    PositionEncoding encoding = PositionEncoding::utf16;
    bool watchesFiles = false;   // the client may be asked to watch the files (dynamic registration)
    bool filesWatched = false;   // it said yes: it tells of each change of the files
    OpenDocuments documents{};
    FrameFileMemory frameFiles{}; // kept only while the client tells of each change of the files
};

// Writes `message` to the client, framed, and flushes it.
void send(Session& session, const Json& message)
{
    writeOutput(*session.out, framedMessage(jsonText(message)));
    if (session.out->error == 0 && std::fflush(session.out->stream) != 0)
        noteFailedWrite(*session.out);
}

// Writes a log line to the standard error stream.
void log(Session& session, std::string_view line)
{
    std::fprintf(session.err, "animcheck: %.*s\n", static_cast<int>(line.size()), line.data());
    std::fflush(session.err);
}

// Answers the request `id` with `result`.
void reply(Session& session, const Json& id, Json result)
{
    send(session, {{"jsonrpc", "2.0"}, {"id", id}, {"result", std::move(result)}});
}

// Answers the request `id` (null when it is unknown) with an error.
void replyError(Session& session, const Json& id, ErrorCode code, std::string message)
{
    send(session, {{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", code}, {"message", std::move(message)}}}});
}

// Publishes the diagnostics of the open document at `uri`.
void publish(Session& session, const std::string& uri, const OpenDocument& document)
{
    FrameFileMemory* memory = session.filesWatched ? &session.frameFiles : nullptr;
    send(session, {{"jsonrpc", "2.0"},
                   {"method", "textDocument/publishDiagnostics"},
                   {"params", {{"uri", uri},
                               {"version", document.version},
                               {"diagnostics", listDiagnostics(document, uri, session.encoding, memory)}}}});
}

// The position encoding agreed for a client that offers `offered`: UTF-8
// when it is among them, else UTF-16.
PositionEncoding agreedEncoding(const Json* offered)
{
    if (offered != nullptr && offered->is_array())
        for (const Json& encoding : *offered)
            if (encoding.is_string() && encoding.get_ref<const std::string&>() == "utf-8")
                return PositionEncoding::utf8;
    return PositionEncoding::utf16;
}

// The answer to a request: its result, or the error it gets.
struct Answer {
    Json result;
    ErrorCode error = ErrorCode{};
    std::string message{};
};

// A request's answer of `code`.
Answer failure(ErrorCode code, std::string message) { return Answer{nullptr, code, std::move(message)}; }

// Agrees on the position encoding and tells what the server does; a second one is refused.
Answer initialize(Session& session, const Json& params)
{
    if (session.initialized)
        return failure(invalidRequest, "the server is initialized already");
    session.initialized = true;
    session.encoding = agreedEncoding(jsonPath(params, {"capabilities", "general", "positionEncodings"}));
    const Json* watching =
        jsonPath(params, {"capabilities", "workspace", "didChangeWatchedFiles", "dynamicRegistration"});
    session.watchesFiles = watching != nullptr && watching->is_boolean() && watching->get<bool>();
    const Json capabilities = {
        {"positionEncoding", session.encoding == PositionEncoding::utf8 ? "utf-8" : "utf-16"},
        {"textDocumentSync", {{"openClose", true}, {"change", 2}, {"save", {{"includeText", false}}}}},
        {"codeActionProvider", {{"codeActionKinds", Json::array({"quickfix", "source.fixAll"})}}},
        {"inlayHintProvider", true},
        {"documentSymbolProvider", true},
        {"hoverProvider", true},
        {"definitionProvider", true},
    };
    return Answer{{{"capabilities", capabilities},
                   {"serverInfo", {{"name", "animcheck"}, {"version", projectVersion}}}}};
}

// Readies the session for "exit", which then ends it with status 0.
Answer shutdown(Session& session, const Json&)
{
    session.shutDown = true;
    return Answer{nullptr};
}

// The fixes of a range of an open list; none for a document not open.
Answer codeAction(Session& session, const Json& params)
{
    const std::optional<std::string> uri = jsonString(params, {"textDocument", "uri"});
    const std::optional<TextPosition> start = jsonPosition(jsonPath(params, {"range", "start"}));
    const std::optional<TextPosition> end = jsonPosition(jsonPath(params, {"range", "end"}));
    if (!uri || !start || !end)
        return failure(invalidParams, "a code action request needs textDocument.uri and range");
    const auto found = session.documents.find(*uri);
    if (found == session.documents.end())
        return Answer{Json::array()};
    return Answer{listCodeActions(found->second, *uri, *start, *end, jsonPath(params, {"context", "only"}),
                                  session.encoding)};
}

// The open document that a request's params name; null for one not open.
const OpenDocument* requestedDocument(Session& session, const Json& params, std::string& uri)
{
    const std::optional<std::string> named = jsonString(params, {"textDocument", "uri"});
    const auto found = named ? session.documents.find(*named) : session.documents.end();
    if (found == session.documents.end())
        return nullptr;
    uri = *named;
    return &found->second;
}

// The global frame indices of each animation of an open list in the range
// asked (the whole list without one); null for a document not open.
Answer inlayHint(Session& session, const Json& params)
{
    std::string uri;
    const OpenDocument* document = requestedDocument(session, params, uri);
    if (document == nullptr)
        return Answer{nullptr};
    const std::optional<TextPosition> start = jsonPosition(jsonPath(params, {"range", "start"}));
    const std::optional<TextPosition> end = jsonPosition(jsonPath(params, {"range", "end"}));
    const std::string& text = document->text;
    const std::size_t from = start ? offsetAt(text, document->lines, *start, session.encoding) : 0;
    const std::size_t to = end ? offsetAt(text, document->lines, *end, session.encoding) : text.size();
    return Answer{listInlayHints(*document, session.encoding, from, to)};
}

// The animations of an open list; null for a document not open.
Answer documentSymbol(Session& session, const Json& params)
{
    std::string uri;
    const OpenDocument* document = requestedDocument(session, params, uri);
    if (document == nullptr)
        return Answer{nullptr};
    return Answer{listDocumentSymbols(*document, session.encoding)};
}

// What the header or frame name at a position stands for; null elsewhere or for a document not open.
Answer hover(Session& session, const Json& params)
{
    std::string uri;
    const OpenDocument* document = requestedDocument(session, params, uri);
    const std::optional<TextPosition> position = jsonPosition(jsonPath(params, {"position"}));
    if (!position)
        return failure(invalidParams, "a hover request needs textDocument.uri and position");
    if (document == nullptr)
        return Answer{nullptr};
    return Answer{listHover(*document, uri, *position, session.encoding)};
}

// The file of the frame name at a position; null elsewhere or for a document not open.
Answer definition(Session& session, const Json& params)
{
    std::string uri;
    const OpenDocument* document = requestedDocument(session, params, uri);
    const std::optional<TextPosition> position = jsonPosition(jsonPath(params, {"position"}));
    if (!position)
        return failure(invalidParams, "a definition request needs textDocument.uri and position");
    if (document == nullptr)
        return Answer{nullptr};
    return Answer{listDefinition(*document, uri, *position, session.encoding)};
}

// Ends the session.
void exitServer(Session& session, const Json&) { session.exited = true; }

// Asks a client that can be asked to tell when any file appears, changes or
// disappears: frame files and Def.txt, whose names any list may hold. Its
// answer sets filesWatched.
void initialized(Session& session, const Json&)
{
    if (!session.watchesFiles)
        return;
    const Json watchers = Json::array({{{"globPattern", "**/*"}}});
    send(session, {{"jsonrpc", "2.0"},
                   {"id", watchRequest},
                   {"method", "client/registerCapability"},
                   {"params", {{"registrations", Json::array({{{"id", "watch-files"},
                                                               {"method", "workspace/didChangeWatchedFiles"},
                                                               {"registerOptions", {{"watchers", watchers}}}}})}}}});
}

// Checks every open list again: the files beside them have changed.
void didChangeWatchedFiles(Session& session, const Json&)
{
    session.frameFiles.clear();
    for (const auto& [uri, document] : session.documents)
        publish(session, uri, document);
}

// Keeps the list's text and publishes its diagnostics; one without its text is passed over.
void didOpen(Session& session, const Json& params)
{
    const std::optional<std::string> uri = jsonString(params, {"textDocument", "uri"});
    std::optional<std::string> text = jsonString(params, {"textDocument", "text"});
    if (!uri || !text) {
        log(session, "didOpen without textDocument.uri and text: passed over");
        return;
    }
    OpenDocument& document = session.documents[*uri];
    document.version = jsonInteger(params, {"textDocument", "version"}).value_or(0);
    replaceText(document, std::move(*text));
    publish(session, *uri, document);
}

// Makes the changes in the list's text, in order, and publishes its diagnostics;
// a change of another shape is passed over, the others made.
void didChange(Session& session, const Json& params)
{
    const std::optional<std::string> uri = jsonString(params, {"textDocument", "uri"});
    const Json* changes = jsonMember(params, "contentChanges");
    const auto found = uri ? session.documents.find(*uri) : session.documents.end();
    if (found == session.documents.end() || changes == nullptr || !changes->is_array()) {
        log(session, "didChange of no open document, or without contentChanges: passed over");
        return;
    }
    OpenDocument& document = found->second;
    for (const Json& change : *changes) {
        const std::optional<std::string> text = jsonString(change, {"text"});
        const Json* range = jsonMember(change, "range");
        const std::optional<TextPosition> start = jsonPosition(jsonPath(change, {"range", "start"}));
        const std::optional<TextPosition> end = jsonPosition(jsonPath(change, {"range", "end"}));
        if (!text || (range != nullptr && (!start || !end))) {
            log(session, "a change without text, or with a range that is no range: passed over");
            continue;
        }
        if (range == nullptr)
            replaceText(document, *text);
        else
            replaceRange(document, *start, *end, *text, session.encoding);
    }
    document.version = jsonInteger(params, {"textDocument", "version"}).value_or(document.version);
    publish(session, *uri, document);
}

// Checks the saved list again, with the text the client sent, if any.
void didSave(Session& session, const Json& params)
{
    const std::optional<std::string> uri = jsonString(params, {"textDocument", "uri"});
    const auto found = uri ? session.documents.find(*uri) : session.documents.end();
    if (found == session.documents.end())
        return;
    if (std::optional<std::string> text = jsonString(params, {"text"}))
        replaceText(found->second, std::move(*text));
    // The files beside the list may have changed with it.
    session.frameFiles.clear();
    publish(session, *uri, found->second);
}

// Lets the list go and clears its diagnostics.
void didClose(Session& session, const Json& params)
{
    const std::optional<std::string> uri = jsonString(params, {"textDocument", "uri"});
    const auto found = uri ? session.documents.find(*uri) : session.documents.end();
    if (found == session.documents.end())
        return;
    session.documents.erase(found);
    send(session, {{"jsonrpc", "2.0"},
                   {"method", "textDocument/publishDiagnostics"},
                   {"params", {{"uri", *uri}, {"diagnostics", Json::array()}}}});
}

// A request the server answers.
struct RequestMethod {
    std::string_view name;
    Answer (*answer)(Session&, const Json& params);
};

// A notification the server acts on; the others are passed over.
struct NotificationMethod {
    std::string_view name;
    void (*act)(Session&, const Json& params); // null: received and nothing to do
    bool beforeInitialize;                     // acted on before "initialize" too
};

constexpr std::array<RequestMethod, 7> requests{{
    {"initialize", initialize},
    {"shutdown", shutdown},
    {"textDocument/codeAction", codeAction},
    {"textDocument/inlayHint", inlayHint},
    {"textDocument/documentSymbol", documentSymbol},
    {"textDocument/hover", hover},
    {"textDocument/definition", definition},
}};

// Requests run one after the other, each answered before the next is
// read: $/cancelRequest finds nothing left to cancel.
constexpr std::array<NotificationMethod, 8> notifications{{
    {"exit", exitServer, true},
    {"initialized", initialized, false},
    {"workspace/didChangeWatchedFiles", didChangeWatchedFiles, false},
    {"$/cancelRequest", nullptr, true},
    {"textDocument/didOpen", didOpen, false},
    {"textDocument/didChange", didChange, false},
    {"textDocument/didSave", didSave, false},
    {"textDocument/didClose", didClose, false},
}};

// Answers the request `id` for `method`.
void answerRequest(Session& session, const Json& id, const std::string& method, const Json& params)
{
    const RequestMethod* found = nullptr;
    for (const RequestMethod& request : requests)
        if (request.name == method)
            found = &request;
    if (found == nullptr)
        return replyError(session, id, methodNotFound, "unknown method \"" + method + "\"");
    if (!session.initialized && method != "initialize")
        return replyError(session, id, serverNotInitialized, "the server is not initialized yet");
    if (session.shutDown)
        return replyError(session, id, invalidRequest, "the server is shut down");
    Answer answer = found->answer(session, params);
    if (answer.error != ErrorCode{})
        return replyError(session, id, answer.error, std::move(answer.message));
    reply(session, id, std::move(answer.result));
}

// Acts on the notification `method`.
void actOnNotification(Session& session, const std::string& method, const Json& params)
{
    for (const NotificationMethod& notification : notifications)
        if (notification.name == method) {
            if (notification.act != nullptr && (session.initialized || notification.beforeInitialize) &&
                (!session.shutDown || notification.beforeInitialize))
                notification.act(session, params);
            return;
        }
}

// Reads and acts on one message, `body`.
void handleMessage(Session& session, std::string_view body)
{
    const Json message = parseJson(body);
    if (message.is_discarded())
        return replyError(session, nullptr, parseError, "the message is no JSON text");
    const Json* id = jsonMember(message, "id");
    const bool idValid = id != nullptr && (id->is_number_integer() || id->is_number_unsigned() || id->is_string());
    const std::optional<std::string> method = jsonString(message, {"method"});
    const Json* params = jsonMember(message, "params");
    static const Json noParams = Json::object();
    if (!method) {
        // A response to the server: that of its one request tells whether the files are watched.
        const bool result = jsonMember(message, "result") != nullptr;
        if (!result && jsonMember(message, "error") == nullptr)
            replyError(session, idValid ? *id : Json(nullptr), invalidRequest, "the message has no method");
        else if (jsonString(message, {"id"}) == watchRequest)
            session.filesWatched = result;
        return;
    }
    if (params != nullptr && !params->is_object() && !params->is_array()) {
        if (id != nullptr)
            replyError(session, idValid ? *id : Json(nullptr), invalidParams, "params is no object or array");
        return;
    }
    if (id == nullptr)
        return actOnNotification(session, *method, params != nullptr ? *params : noParams);
    if (!idValid)
        return replyError(session, nullptr, invalidRequest, "the request's id is no number or string");
    answerRequest(session, *id, *method, params != nullptr ? *params : noParams);
}

} // namespace

int serveLanguageClient(std::FILE* in, CheckedOutput& out, std::FILE* err)
{
    readBytesAsGiven(in);
    writeBytesAsGiven(out.stream);
    Session session{in, &out, err};
    while (!session.exited && out.error == 0) {
        FrameRead read = readFrame(in);
        switch (read.status) {
        case FrameStatus::message:
            handleMessage(session, read.body);
            break;
        case FrameStatus::missingLength:
            replyError(session, nullptr, parseError, "a message's header has no Content-Length");
            break;
        case FrameStatus::badLength:
            replyError(session, nullptr, parseError, "a message's Content-Length is no whole number");
            break;
        case FrameStatus::tooLarge:
            replyError(session, nullptr, invalidRequest,
                       "a message of " + std::to_string(read.length) + " bytes passes the limit of 64 MiB: refused");
            break;
        case FrameStatus::endOfInput:
            return session.shutDown ? 0 : 1;
        }
    }
    return session.shutDown ? 0 : 1;
}
