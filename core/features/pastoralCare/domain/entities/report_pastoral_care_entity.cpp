/*
 * Converts the pastoral-care report between JSON and its record types, part by part. Reading
 * starts at the root fromMap, which takes its own counts and texts and has the nested records read
 * through the shared helpers, down to single people and months. Each fromMap checks for an object
 * first, fills a default-built record key by key and returns it by value; the matching toMap
 * writes the same keys back. Totals, averages and shares are copied as received, with no sums or
 * checks between them. A key renamed in one direction has to be renamed in the other.
 */
#include "core/features/pastoralCare/domain/entities/report_pastoral_care_entity.h"

#include "core/shared/domain/linked_records.h"

namespace velmar {

// The keys are the names of the PastoralCareReason members, so "addictionRecovery" is spelled
// alike in a stored record and in this map. A fractional count is cut: 12.9 reads as 12.
AttendancesByReasonEntity AttendancesByReasonEntity::fromMap(const Json& map) {
    json::requireObject(map, "message");
    AttendancesByReasonEntity r;
    r.family = json::readTruncatedInt(map, {"family"});
    r.work = json::readTruncatedInt(map, {"work"});
    r.marriage = json::readTruncatedInt(map, {"marriage"});
    r.spiritual = json::readTruncatedInt(map, {"spiritual"});
    r.finances = json::readTruncatedInt(map, {"finances"});
    r.health = json::readTruncatedInt(map, {"health"});
    r.ministerial = json::readTruncatedInt(map, {"ministerial"});
    r.grief = json::readTruncatedInt(map, {"grief"});
    r.counseling = json::readTruncatedInt(map, {"counseling"});
    r.addictionRecovery = json::readTruncatedInt(map, {"addictionRecovery"});
    r.others = json::readTruncatedInt(map, {"others"});
    return r;
}

// Writes all eleven keys, zero counts included, so the reader of the result needs no rule for a
// missing reason.
Json AttendancesByReasonEntity::toMap() const {
    return Json{{"family", json::write(family)},
                {"work", json::write(work)},
                {"marriage", json::write(marriage)},
                {"spiritual", json::write(spiritual)},
                {"finances", json::write(finances)},
                {"health", json::write(health)},
                {"ministerial", json::write(ministerial)},
                {"grief", json::write(grief)},
                {"counseling", json::write(counseling)},
                {"addictionRecovery", json::write(addictionRecovery)},
                {"others", json::write(others)}};
}

// Mixes three kinds of reading: counts, one average with a fallback, and three optional texts that
// may end up without a value.
GrowthStatsEntity GrowthStatsEntity::fromMap(const Json& map) {
    json::requireObject(map, "message");
    GrowthStatsEntity r;
    r.totalAttendances = json::readTruncatedInt(map, {"totalAttendances"});
    r.totalDays = json::readTruncatedInt(map, {"totalDays"});
    // The average keeps its fraction, so 2.75 stays 2.75 where a count would become 2. An absent
    // one becomes 0.0, which is why the member is a plain double.
    r.averageAttendancesPerDay = json::readOptDouble(map, {"averageAttendancesPerDay"}).value_or(0.0);
    r.uniqueAttendants = json::readTruncatedInt(map, {"uniqueAttendants"});
    r.uniqueParticipants = json::readTruncatedInt(map, {"uniqueParticipants"});
    r.uniqueReasons = json::readTruncatedInt(map, {"uniqueReasons"});
    // The name and its count are read independently, so a count does not prove that there is a
    // name. The same holds for the busiest day and the busiest month below.
    r.mostCommonReason = json::readOptText(map, {"mostCommonReason"});
    r.mostCommonReasonCount = json::readTruncatedInt(map, {"mostCommonReasonCount"});
    r.busiestDayOfWeek = json::readOptText(map, {"busiestDayOfWeek"});
    r.busiestDayCount = json::readTruncatedInt(map, {"busiestDayCount"});
    r.busiestMonth = json::readOptText(map, {"busiestMonth"});
    r.busiestMonthCount = json::readTruncatedInt(map, {"busiestMonthCount"});
    return r;
}

// The twelve keys are written whether or not the optional texts hold a value, so the set of keys
// does not depend on the data.
Json GrowthStatsEntity::toMap() const {
    return Json{{"totalAttendances", json::write(totalAttendances)},
                {"totalDays", json::write(totalDays)},
                {"averageAttendancesPerDay", json::write(averageAttendancesPerDay)},
                {"uniqueAttendants", json::write(uniqueAttendants)},
                {"uniqueParticipants", json::write(uniqueParticipants)},
                {"uniqueReasons", json::write(uniqueReasons)},
                {"mostCommonReason", json::write(mostCommonReason)},
                {"mostCommonReasonCount", json::write(mostCommonReasonCount)},
                {"busiestDayOfWeek", json::write(busiestDayOfWeek)},
                {"busiestDayCount", json::write(busiestDayCount)},
                {"busiestMonth", json::write(busiestMonth)},
                {"busiestMonthCount", json::write(busiestMonthCount)}};
}

// People without a stated gender have a key of their own; the figure is not worked out from the
// other three.
AttendancesByGenderEntity AttendancesByGenderEntity::fromMap(const Json& map) {
    json::requireObject(map, "message");
    AttendancesByGenderEntity r;
    r.male = json::readTruncatedInt(map, {"male"});
    r.female = json::readTruncatedInt(map, {"female"});
    r.notInformed = json::readTruncatedInt(map, {"notInformed"});
    // Taken as sent and not added up: with male 3, female 5 and notInformed 1, a total of 9 is a
    // fourth separate reading, and a differing total would be kept too.
    r.total = json::readTruncatedInt(map, {"total"});
    return r;
}

// Writes the total next to its parts from the stored member, so changing male or female beforehand
// does not change it.
Json AttendancesByGenderEntity::toMap() const {
    return Json{{"male", json::write(male)},
                {"female", json::write(female)},
                {"notInformed", json::write(notInformed)},
                {"total", json::write(total)}};
}

// The keys are printed labels such as "0-11" and "65+", which cannot be C++ identifiers. The
// members therefore have other names, and these lines are where label and member are paired for
// reading.
AttendancesByAgeGroupEntity AttendancesByAgeGroupEntity::fromMap(const Json& map) {
    json::requireObject(map, "message");
    AttendancesByAgeGroupEntity r;
    r.age0_11 = json::readTruncatedInt(map, {"0-11"});
    r.age12_17 = json::readTruncatedInt(map, {"12-17"});
    r.age18_24 = json::readTruncatedInt(map, {"18-24"});
    r.age25_34 = json::readTruncatedInt(map, {"25-34"});
    r.age35_44 = json::readTruncatedInt(map, {"35-44"});
    r.age45_54 = json::readTruncatedInt(map, {"45-54"});
    r.age55_64 = json::readTruncatedInt(map, {"55-64"});
    r.age65Plus = json::readTruncatedInt(map, {"65+"});
    r.notInformed = json::readTruncatedInt(map, {"notInformed"});
    r.total = json::readTruncatedInt(map, {"total"});
    return r;
}

// Has to repeat the labels of fromMap to the letter. Writing "age65Plus" in place of "65+" would
// lose that group when the result is read again.
Json AttendancesByAgeGroupEntity::toMap() const {
    return Json{{"0-11", json::write(age0_11)},
                {"12-17", json::write(age12_17)},
                {"18-24", json::write(age18_24)},
                {"25-34", json::write(age25_34)},
                {"35-44", json::write(age35_44)},
                {"45-54", json::write(age45_54)},
                {"55-64", json::write(age55_64)},
                {"65+", json::write(age65Plus)},
                {"notInformed", json::write(notInformed)},
                {"total", json::write(total)}};
}

// Reads the five statuses, the people without one and the total as seven separate counts. The keys
// equal the member names, unlike those of the age groups.
AttendancesByMaritalStatusEntity AttendancesByMaritalStatusEntity::fromMap(const Json& map) {
    json::requireObject(map, "message");
    AttendancesByMaritalStatusEntity r;
    r.single = json::readTruncatedInt(map, {"single"});
    r.married = json::readTruncatedInt(map, {"married"});
    r.divorced = json::readTruncatedInt(map, {"divorced"});
    r.widower = json::readTruncatedInt(map, {"widower"});
    r.separated = json::readTruncatedInt(map, {"separated"});
    r.notInformed = json::readTruncatedInt(map, {"notInformed"});
    r.total = json::readTruncatedInt(map, {"total"});
    return r;
}

// Uses the same seven keys as fromMap, so a map written here can be read back into an equal set of
// counts.
Json AttendancesByMaritalStatusEntity::toMap() const {
    return Json{{"single", json::write(single)},
                {"married", json::write(married)},
                {"divorced", json::write(divorced)},
                {"widower", json::write(widower)},
                {"separated", json::write(separated)},
                {"notInformed", json::write(notInformed)},
                {"total", json::write(total)}};
}

// notProvided and notInformed come from separate keys and stay separate. A caller who wants a
// single figure for people without a known level has to add the two.
AttendancesBySchoolingEntity AttendancesBySchoolingEntity::fromMap(const Json& map) {
    json::requireObject(map, "message");
    AttendancesBySchoolingEntity r;
    r.notProvided = json::readTruncatedInt(map, {"notProvided"});
    r.earlyChildhoodEducation = json::readTruncatedInt(map, {"earlyChildhoodEducation"});
    r.incompleteElementarySchool = json::readTruncatedInt(map, {"incompleteElementarySchool"});
    r.completeElementarySchool = json::readTruncatedInt(map, {"completeElementarySchool"});
    r.incompleteHighSchool = json::readTruncatedInt(map, {"incompleteHighSchool"});
    r.completeHighSchool = json::readTruncatedInt(map, {"completeHighSchool"});
    r.incompleteUndergraduate = json::readTruncatedInt(map, {"incompleteUndergraduate"});
    r.completeUndergraduate = json::readTruncatedInt(map, {"completeUndergraduate"});
    r.postgraduate = json::readTruncatedInt(map, {"postgraduate"});
    r.masters = json::readTruncatedInt(map, {"masters"});
    r.doctorate = json::readTruncatedInt(map, {"doctorate"});
    r.notInformed = json::readTruncatedInt(map, {"notInformed"});
    r.total = json::readTruncatedInt(map, {"total"});
    return r;
}

// Both "notProvided" and "notInformed" are written, even when one is zero; merging them here would
// change what the next fromMap reads.
Json AttendancesBySchoolingEntity::toMap() const {
    return Json{{"notProvided", json::write(notProvided)},
                {"earlyChildhoodEducation", json::write(earlyChildhoodEducation)},
                {"incompleteElementarySchool", json::write(incompleteElementarySchool)},
                {"completeElementarySchool", json::write(completeElementarySchool)},
                {"incompleteHighSchool", json::write(incompleteHighSchool)},
                {"completeHighSchool", json::write(completeHighSchool)},
                {"incompleteUndergraduate", json::write(incompleteUndergraduate)},
                {"completeUndergraduate", json::write(completeUndergraduate)},
                {"postgraduate", json::write(postgraduate)},
                {"masters", json::write(masters)},
                {"doctorate", json::write(doctorate)},
                {"notInformed", json::write(notInformed)},
                {"total", json::write(total)}};
}

// The limits between the groups do not appear here: how many meetings make someone "regular" is
// settled before the map arrives.
FrequencyAnalysisEntity FrequencyAnalysisEntity::fromMap(const Json& map) {
    json::requireObject(map, "message");
    FrequencyAnalysisEntity r;
    r.oneTime = json::readTruncatedInt(map, {"oneTime"});
    r.occasional = json::readTruncatedInt(map, {"occasional"});
    r.regular = json::readTruncatedInt(map, {"regular"});
    r.frequent = json::readTruncatedInt(map, {"frequent"});
    r.veryFrequent = json::readTruncatedInt(map, {"veryFrequent"});
    r.total = json::readTruncatedInt(map, {"total"});
    return r;
}

// Writes the groups from the rarest to the most frequent, then the total; fromMap looks up by key
// and does not depend on that order.
Json FrequencyAnalysisEntity::toMap() const {
    return Json{{"oneTime", json::write(oneTime)},
                {"occasional", json::write(occasional)},
                {"regular", json::write(regular)},
                {"frequent", json::write(frequent)},
                {"veryFrequent", json::write(veryFrequent)},
                {"total", json::write(total)}};
}

// The month is text here, while MonthlySeasonalityEntity reads a key of the same name as a number,
// so the two maps are not interchangeable.
TrendAnalysisEntity TrendAnalysisEntity::fromMap(const Json& map) {
    json::requireObject(map, "message");
    TrendAnalysisEntity r;
    r.month = json::readText(map, {"month"});
    r.count = json::readTruncatedInt(map, {"count"});
    return r;
}

// One list element of the root's "trendAnalysis"; the month goes out as the text that came in,
// with no date formatting.
Json TrendAnalysisEntity::toMap() const {
    return Json{{"month", json::write(month)},
                {"count", json::write(count)}};
}

// Keeps the month twice, as a number and as a name. Both come from the map, so the name is not
// derived from the number.
MonthlySeasonalityEntity MonthlySeasonalityEntity::fromMap(const Json& map) {
    json::requireObject(map, "message");
    MonthlySeasonalityEntity r;
    r.month = json::readTruncatedInt(map, {"month"});
    r.monthName = json::readText(map, {"monthName"});
    r.count = json::readTruncatedInt(map, {"count"});
    // Read as text so that the number keeps the form it was sent in; a double would make 25 and
    // 25.0 the same value.
    r.percentage = record::readNumberText(map, "percentage");
    return r;
}

// The percentage is written from the stored text and not recomputed from count, so a changed count
// needs its percentage changed as well.
Json MonthlySeasonalityEntity::toMap() const {
    return Json{{"month", json::write(month)},
                {"monthName", json::write(monthName)},
                {"count", json::write(count)},
                {"percentage", json::write(percentage)}};
}

// These are shares held as text, unlike AttendancesByGenderEntity, which reads the same three
// names as counts. There is no total to go with them.
GenderDistributionEntity GenderDistributionEntity::fromMap(const Json& map) {
    json::requireObject(map, "message");
    GenderDistributionEntity r;
    r.male = record::readNumberText(map, "male");
    r.female = record::readNumberText(map, "female");
    r.notInformed = record::readNumberText(map, "notInformed");
    return r;
}

// Hands on the stored texts unchanged; no rounding and no percent sign is added.
Json GenderDistributionEntity::toMap() const {
    return Json{{"male", json::write(male)},
                {"female", json::write(female)},
                {"notInformed", json::write(notInformed)}};
}

// Four named bands, not the eight of AttendancesByAgeGroupEntity. No conversion between the two
// exists here, and the age limits of the bands are not part of the data.
AgeGroupDistributionEntity AgeGroupDistributionEntity::fromMap(const Json& map) {
    json::requireObject(map, "message");
    AgeGroupDistributionEntity r;
    r.children = record::readNumberText(map, "children");
    r.youngAdults = record::readNumberText(map, "youngAdults");
    r.adults = record::readNumberText(map, "adults");
    r.seniors = record::readNumberText(map, "seniors");
    return r;
}

// The keys are the band names themselves, so no label table is needed as it is for the age-group
// counts.
Json AgeGroupDistributionEntity::toMap() const {
    return Json{{"children", json::write(children)},
                {"youngAdults", json::write(youngAdults)},
                {"adults", json::write(adults)},
                {"seniors", json::write(seniors)}};
}

// Only three shares, against five statuses in AttendancesByMaritalStatusEntity; "other" is read as
// a share of its own and not computed as the rest.
MaritalStatusDistributionEntity MaritalStatusDistributionEntity::fromMap(const Json& map) {
    json::requireObject(map, "message");
    MaritalStatusDistributionEntity r;
    r.single = record::readNumberText(map, "single");
    r.married = record::readNumberText(map, "married");
    r.other = record::readNumberText(map, "other");
    return r;
}

// Writes "other" from its member, so the three texts are not made to add up to a whole.
Json MaritalStatusDistributionEntity::toMap() const {
    return Json{{"single", json::write(single)},
                {"married", json::write(married)},
                {"other", json::write(other)}};
}

// The reason stays text and is not turned into a PastoralCareReason, so a name that the enum lacks
// still reads and can be shown as it is.
TopReasonEntity TopReasonEntity::fromMap(const Json& map) {
    json::requireObject(map, "message");
    TopReasonEntity r;
    r.reason = json::readText(map, {"reason"});
    r.count = json::readTruncatedInt(map, {"count"});
    r.percentage = record::readNumberText(map, "percentage");
    return r;
}

// Count and percentage are independent members; neither is derived from the other on the way out.
Json TopReasonEntity::toMap() const {
    return Json{{"reason", json::write(reason)},
                {"count", json::write(count)},
                {"percentage", json::write(percentage)}};
}

// As in the trend, the month is text; the name has a key of its own beside it.
BusiestMonthEntity BusiestMonthEntity::fromMap(const Json& map) {
    json::requireObject(map, "message");
    BusiestMonthEntity r;
    r.month = json::readText(map, {"month"});
    r.count = json::readTruncatedInt(map, {"count"});
    r.monthName = json::readText(map, {"monthName"});
    return r;
}

// The name is written after the count here and before it in the seasonality record, which makes no
// difference to fromMap.
Json BusiestMonthEntity::toMap() const {
    return Json{{"month", json::write(month)},
                {"count", json::write(count)},
                {"monthName", json::write(monthName)}};
}

// Gathers three records of shares and four lists. None of these members is optional, so a summary
// that was read has a value for each of them, though a list may be empty.
DemographicSummaryEntity DemographicSummaryEntity::fromMap(const Json& map) {
    json::requireObject(map, "message");
    DemographicSummaryEntity r;
    // The "or empty" reader suits a member held by value. The root uses readOptNested where an
    // absent part has to stay recognisable.
    r.genderDistribution = record::readNestedOrEmpty<GenderDistributionEntity>(map, "genderDistribution");
    r.ageGroupDistribution = record::readNestedOrEmpty<AgeGroupDistributionEntity>(map, "ageGroupDistribution");
    r.maritalStatusDistribution = record::readNestedOrEmpty<MaritalStatusDistributionEntity>(map, "maritalStatusDistribution");
    r.topReasons = record::readRecords<TopReasonEntity>(map, "topReasons");
    // Participants and attendants have the same JSON shape, so exchanged keys would still read
    // without an error. The two element types keep the lists apart in the code only.
    r.topParticipants = record::readRecords<ParticipantDetailEntity>(map, "topParticipants");
    r.topAttendants = record::readRecords<AttendantDetailEntity>(map, "topAttendants");
    r.busiestMonths = record::readRecords<BusiestMonthEntity>(map, "busiestMonths");
    return r;
}

// json::write takes whole records and lists here as well as single values, so this map nests the
// parts under the keys that fromMap reads.
Json DemographicSummaryEntity::toMap() const {
    return Json{{"genderDistribution", json::write(genderDistribution)},
                {"ageGroupDistribution", json::write(ageGroupDistribution)},
                {"maritalStatusDistribution", json::write(maritalStatusDistribution)},
                {"topReasons", json::write(topReasons)},
                {"topParticipants", json::write(topParticipants)},
                {"topAttendants", json::write(topAttendants)},
                {"busiestMonths", json::write(busiestMonths)}};
}

// The entry point for a whole report. The total, the months and the reasons are plain members;
// nearly all the other parts are optional and are read with the "Opt" helpers, so callers test
// them before use.
ReportPastoralCareEntity ReportPastoralCareEntity::fromMap(const Json& map) {
    json::requireObject(map, "message");
    ReportPastoralCareEntity r;
    r.totalAttendances = json::readTruncatedInt(map, {"totalAttendances"});
    // The dates stay text and are neither parsed nor compared, so no start-before-end rule is
    // enforced here.
    r.startDate = json::readOptText(map, {"startDate"});
    r.endDate = json::readOptText(map, {"endDate"});
    // Months are keys in the data and not fixed members, hence a map. The reasons below are a
    // known set and get a record with one member each.
    r.attendancesByMonth = record::readCountMap(map, "attendancesByMonth");
    r.attendancesByReason = record::readNestedOrEmpty<AttendancesByReasonEntity>(map, "attendancesByReason");
    r.totalDays = json::readOptTruncatedInt(map, {"totalDays"});
    // Kept as text here, while GrowthStatsEntity reads a key of the same name as a double with 0.0
    // as fallback.
    r.averageAttendancesPerDay = record::readOptNumberText(map, "averageAttendancesPerDay");
    // An absent map and an empty one remain different: the first leaves the optional without a
    // value, the second gives a map with no entries.
    r.attendancesByDayOfWeek = record::readOptCountMap(map, "attendancesByDayOfWeek");
    r.attendancesByAttendant = record::readOptCountMap(map, "attendancesByAttendant");
    r.attendancesByParticipant = record::readOptCountMap(map, "attendancesByParticipant");
    r.attendancesByQuarter = record::readOptCountMap(map, "attendancesByQuarter");
    r.attendancesByWeek = record::readOptCountMap(map, "attendancesByWeek");
    // The list reader gets a converter that is applied to the elements, so
    // TrendAnalysisEntity::fromMap runs its own object check for the elements it is given.
    r.trendAnalysis = record::readOptList<TrendAnalysisEntity>(map, "trendAnalysis", [](const Json& e) { return TrendAnalysisEntity::fromMap(e); });
    // The nested reader needs only the type, as it can name the type's static fromMap itself. No
    // converter is passed.
    r.growthStats = record::readOptNested<GrowthStatsEntity>(map, "growthStats");
    r.attendancesByGender = record::readOptNested<AttendancesByGenderEntity>(map, "attendancesByGender");
    r.attendancesByAgeGroup = record::readOptNested<AttendancesByAgeGroupEntity>(map, "attendancesByAgeGroup");
    r.attendancesByMaritalStatus = record::readOptNested<AttendancesByMaritalStatusEntity>(map, "attendancesByMaritalStatus");
    r.attendancesBySchooling = record::readOptNested<AttendancesBySchoolingEntity>(map, "attendancesBySchooling");
    // Both person lists end in the same PersonAttendance::fromMap template; the type given here
    // decides which of the two tagged types comes out.
    r.participantDetails = record::readOptList<ParticipantDetailEntity>(map, "participantDetails", [](const Json& e) { return ParticipantDetailEntity::fromMap(e); });
    r.attendantDetails = record::readOptList<AttendantDetailEntity>(map, "attendantDetails", [](const Json& e) { return AttendantDetailEntity::fromMap(e); });
    // A map of records, not a list: the month entries are reached by key, and each record repeats
    // its month inside.
    r.monthlySeasonality = record::readOptRecordMap<MonthlySeasonalityEntity>(map, "monthlySeasonality");
    r.frequencyAnalysis = record::readOptNested<FrequencyAnalysisEntity>(map, "frequencyAnalysis");
    r.demographicSummary = record::readOptNested<DemographicSummaryEntity>(map, "demographicSummary");
    return r;
}

// Writes all 23 keys, with the parts that have no value passed to json::write as empty optionals.
// A part added to the report needs a line here as well as in fromMap and fieldList.
Json ReportPastoralCareEntity::toMap() const {
    return Json{{"totalAttendances", json::write(totalAttendances)},
                {"startDate", json::write(startDate)},
                {"endDate", json::write(endDate)},
                {"attendancesByMonth", json::write(attendancesByMonth)},
                {"attendancesByReason", json::write(attendancesByReason)},
                {"totalDays", json::write(totalDays)},
                {"averageAttendancesPerDay", json::write(averageAttendancesPerDay)},
                {"attendancesByDayOfWeek", json::write(attendancesByDayOfWeek)},
                {"attendancesByAttendant", json::write(attendancesByAttendant)},
                {"attendancesByParticipant", json::write(attendancesByParticipant)},
                {"attendancesByQuarter", json::write(attendancesByQuarter)},
                {"attendancesByWeek", json::write(attendancesByWeek)},
                {"trendAnalysis", json::write(trendAnalysis)},
                {"growthStats", json::write(growthStats)},
                {"attendancesByGender", json::write(attendancesByGender)},
                {"attendancesByAgeGroup", json::write(attendancesByAgeGroup)},
                {"attendancesByMaritalStatus", json::write(attendancesByMaritalStatus)},
                {"attendancesBySchooling", json::write(attendancesBySchooling)},
                {"participantDetails", json::write(participantDetails)},
                {"attendantDetails", json::write(attendantDetails)},
                {"monthlySeasonality", json::write(monthlySeasonality)},
                {"frequencyAnalysis", json::write(frequencyAnalysis)},
                {"demographicSummary", json::write(demographicSummary)}};
}

}  // namespace velmar
