<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>M3gcStatinfoTabPage</name>
    <message>
        <source>Voice Number </source>
        <translation>语音数 </translation>
    </message>
    <message>
        <source>Video Number </source>
        <translation>视频数 </translation>
    </message>
    <message>
        <source>Voice Conference Number </source>
        <translation>语音会议数 </translation>
    </message>
    <message>
        <source>Video Mixer Number </source>
        <translation>视频混合数 </translation>
    </message>
    <message>
        <source>H324M Number  </source>
        <translation>H324M数  </translation>
    </message>
    <message>
        <source>Playing Number  </source>
        <translation>放音数  </translation>
    </message>
    <message>
        <source>Recording Number </source>
        <translation>录音数 </translation>
    </message>
</context>
<context>
    <name>Ruv1000CommonBrdCfgDialog</name>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>IP Route Info</source>
        <translation>IP路由信息</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>Mix</source>
        <translation>混音</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>容量</translation>
    </message>
    <message>
        <source>SIP Stack</source>
        <translation>SIP协议栈</translation>
    </message>
    <message>
        <source>SIP Trunk Statistical Info</source>
        <translation>SIP中继统计信息</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>D-Channle Config</source>
        <translation>D通道配置</translation>
    </message>
    <message>
        <source>Stack</source>
        <translation>协议栈</translation>
    </message>
    <message>
        <source>About Alarm...</source>
        <translation>告警相关...</translation>
    </message>
    <message>
        <source>Statistical Info</source>
        <translation>统计信息</translation>
    </message>
    <message>
        <source>[E1/T1/J1]Config</source>
        <translation>[E1/T1/J1]配置</translation>
    </message>
    <message>
        <source>Status&gt; </source>
        <translation>状态&gt; </translation>
    </message>
    <message>
        <source>DSP/XOIP/PRI/SS7-Configure</source>
        <translation>DSP/XOIP/PRI/SS7-配置</translation>
    </message>
    <message>
        <source>DSP Board</source>
        <translation>DSP板</translation>
    </message>
    <message>
        <source>XOIP Board</source>
        <translation>XOIP板</translation>
    </message>
    <message>
        <source>[Virtual] *PRI Board</source>
        <translation>[虚拟] *PRI板</translation>
    </message>
    <message>
        <source>[Virtual] *SS7 Board</source>
        <translation>[虚拟] *SS7板</translation>
    </message>
    <message>
        <source>SIP Board</source>
        <translation>SIP板</translation>
    </message>
    <message>
        <source>[%1] Uninstall</source>
        <translation>[%1] 未安装</translation>
    </message>
</context>
<context>
    <name>Ruv4000ResourceBrdGatewayTabPage</name>
    <message>
        <source>Error: %1[%2.%3] Get gateway status info failed!</source>
        <translation>错误：%1[%2.%3] 获取网关状态信息失败！</translation>
    </message>
    <message>
        <source>IP:%1 Staus:%2</source>
        <translation>IP:%1 状态:%2</translation>
    </message>
    <message>
        <source>Error:Invalid Gateway!</source>
        <translation>错误：无效的网关！</translation>
    </message>
    <message>
        <source>Error: invalidate board type !</source>
        <translation>错误：无效的板类型！</translation>
    </message>
    <message>
        <source>Error: failed set gateway [%1]!</source>
        <translation>错误：设置网关失败 [%1]！</translation>
    </message>
    <message>
        <source>Info: success set gateway !</source>
        <translation>提示：设置网关成功！</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>网关：</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Gateway Status Info</source>
        <translation>网关状态信息</translation>
    </message>
    <message>
        <source>Get Status Info</source>
        <translation>获取状态信息</translation>
    </message>
</context>
<context>
    <name>Ruv4000ResourceBrdRouteTableTabPage</name>
    <message>
        <source>Error:Invalid IP address!</source>
        <translation>错误：无效的IP地址！</translation>
    </message>
    <message>
        <source>Error:Invalid Gateway!</source>
        <translation>错误：无效的网关！</translation>
    </message>
    <message>
        <source>Error: add IP route(%1, %2)failure [%3]!</source>
        <translation>错误：添加IP路由(%1, %2)失败 [%3]！</translation>
    </message>
    <message>
        <source>Info: add IP route(%1, %2)success</source>
        <translation>提示：添加IP路由(%1, %2)成功</translation>
    </message>
    <message>
        <source>Confirm to delete?</source>
        <translation>确认删除？</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Route table size</source>
        <translation>路由表大小</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>目的地址</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>No</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Deleted: %1</source>
        <translation>已删除：%1</translation>
    </message>
    <message>
        <source>route[%1]</source>
        <translation>路由[%1]</translation>
    </message>
    <message>
        <source>Info:[Board# %1]successful to delete route[%2]!</source>
        <translation>提示：[板号 %1]删除路由[%2]成功！</translation>
    </message>
    <message>
        <source>Error:[Board# %1]failed to delete routes!</source>
        <translation>错误：[板号 %1]删除路由失败！</translation>
    </message>
</context>
<context>
    <name>RuvAgStatinfoPage</name>
    <message>
        <source>O-Ring Number </source>
        <translation>O-振铃次数 </translation>
    </message>
    <message>
        <source>O-Pick Up Number </source>
        <translation>O-摘机次数 </translation>
    </message>
    <message>
        <source>O-Pick Down Number </source>
        <translation>O-挂机次数 </translation>
    </message>
    <message>
        <source>S-Ring Number </source>
        <translation>S-振铃次数 </translation>
    </message>
    <message>
        <source>S-Pick Up Number </source>
        <translation>S-摘机次数 </translation>
    </message>
    <message>
        <source>S-Pick Down Number </source>
        <translation>S-挂机次数 </translation>
    </message>
</context>
<context>
    <name>RuvBoardSlotCfgDlg</name>
    <message>
        <source>RUV Node#:</source>
        <translation>RUV节点号:</translation>
    </message>
    <message>
        <source>ConnectIP:</source>
        <translation>连接IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
</context>
<context>
    <name>RuvBoardSlotTreeWidget</name>
    <message>
        <source>&amp;Update Firmware...</source>
        <translation>升级固件(&amp;U)...</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>复位(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Virtual</source>
        <translation>虚拟(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Set Connect&amp;IP</source>
        <translation>设置连接IP(&amp;I)</translation>
    </message>
    <message>
        <source>Warning:if you stop this sub board all functions of it will be disabled !
you  must reset the board to enable it . are you sure continue !</source>
        <translation>警告：停止该子板后其所有功能将被禁用！
必须复位该单板才能重新启用。确定继续吗？</translation>
    </message>
    <message>
        <source>Error: failed to stop the board</source>
        <translation>错误：停止单板失败</translation>
    </message>
    <message>
        <source>Info: success stop the board</source>
        <translation>信息：停止单板成功</translation>
    </message>
    <message>
        <source>Warning:if you reset this sub board, the connection whith MC will be lost and all commands to it will fail ! are you sure continue !</source>
        <translation>警告：复位该子板后与MC的连接将断开，发往它的所有命令都将失败！确定继续吗？</translation>
    </message>
    <message>
        <source>Info: success reset the board</source>
        <translation>信息：复位单板成功</translation>
    </message>
</context>
<context>
    <name>RuvBoardStatusTable</name>
    <message>
        <source>Status&gt; %1</source>
        <translation>状态&gt; %1</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>RuvCapWatchallChannelStatinfoDlg</name>
    <message>
        <source>All CAP Channel Statistics Info</source>
        <translation>全部CAP通道统计信息</translation>
    </message>
    <message>
        <source> RUV Node No </source>
        <translation> RUV节点号 </translation>
    </message>
    <message>
        <source> Board No </source>
        <translation> 板号 </translation>
    </message>
</context>
<context>
    <name>RuvMbStatinfoPage</name>
    <message>
        <source>SyncClkSwitchCount </source>
        <translation>同步时钟切换次数 </translation>
    </message>
</context>
<context>
    <name>RuvPingTabPage</name>
    <message>
        <source>127.0.0.1</source>
        <translation>127.0.0.1</translation>
    </message>
    <message>
        <source>128</source>
        <translation>128</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>32</source>
        <translation>32</translation>
    </message>
    <message>
        <source>1000</source>
        <translation>1000</translation>
    </message>
    <message>
        <source>3000</source>
        <translation>3000</translation>
    </message>
    <message>
        <source>Error: %1[%2.%3] Start Ping IP:%4 mode=%5 failed!</source>
        <translation>错误：%1[%2.%3] 启动Ping IP:%4 mode=%5 失败！</translation>
    </message>
    <message>
        <source>Error: %1[%2.%3] Stop Ping IP:%4 mode=%5 failed!</source>
        <translation>错误：%1[%2.%3] 停止Ping IP:%4 mode=%5 失败！</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Advaced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Start Ping </source>
        <translation>开始Ping </translation>
    </message>
    <message>
        <source>Stop Ping </source>
        <translation>停止Ping </translation>
    </message>
    <message>
        <source>%1 %2 bytes of data.</source>
        <translation>%1 %2 字节数据。</translation>
    </message>
    <message>
        <source>from %1: bytes=%2 ttl=%3 time=%4ms</source>
        <translation>来自 %1 的回复: 字节=%2 TTL=%3 时间=%4ms</translation>
    </message>
    <message>
        <source>from %1: bytes=%2 ttl=%3 time&amp;lt;1ms</source>
        <translation>来自 %1 的回复: 字节=%2 TTL=%3 时间&amp;lt;1ms</translation>
    </message>
    <message>
        <source>%1 Ping statistics:</source>
        <translation>%1 的Ping统计信息：</translation>
    </message>
    <message>
        <source>    %1 packets transmitted, %2 received, %3%% packet loss.</source>
        <translation>    已发送 %1 个数据包，已接收 %2 个，丢失 %3%%。</translation>
    </message>
    <message>
        <source>Round Trip Time(ms):</source>
        <translation>往返时间(毫秒)：</translation>
    </message>
    <message>
        <source>    Min = %1ms, Max = %2ms, Avage = %3ms</source>
        <translation>    最短 = %1ms，最长 = %2ms，平均 = %3ms</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP：</translation>
    </message>
    <message>
        <source>NetworkNo:</source>
        <translation>网口号：</translation>
    </message>
    <message>
        <source>No.1</source>
        <translation>网口1</translation>
    </message>
    <message>
        <source>No.2</source>
        <translation>网口2</translation>
    </message>
    <message>
        <source>NotSpecified</source>
        <translation>不指定</translation>
    </message>
    <message>
        <source>TTL:</source>
        <translation>TTL：</translation>
    </message>
    <message>
        <source>Count:</source>
        <translation>次数：</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>大小：</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>间隔：</translation>
    </message>
    <message>
        <source>Timeout:</source>
        <translation>超时：</translation>
    </message>
    <message>
        <source>Clear Ping Info</source>
        <translation>清除Ping信息</translation>
    </message>
</context>
<context>
    <name>RuvPriWatchallDChannelStatinfoDlg</name>
    <message>
        <source>All D-Channel Statistics Info</source>
        <translation>全部D通道统计信息</translation>
    </message>
    <message>
        <source>RUV Node No </source>
        <translation>RUV节点号 </translation>
    </message>
    <message>
        <source> Board No </source>
        <translation> 板号 </translation>
    </message>
</context>
<context>
    <name>RuvSS7WatchallChannelStatinfoDlg</name>
    <message>
        <source>All Link Statistics Info</source>
        <translation>全部链路统计信息</translation>
    </message>
    <message>
        <source> RUV Node No </source>
        <translation> RUV节点号 </translation>
    </message>
    <message>
        <source> Board No </source>
        <translation> 板号 </translation>
    </message>
</context>
<context>
    <name>RuvSignalBoardTreeWidget</name>
    <message>
        <source>&amp;PRI Board</source>
        <translation>PRI板(&amp;P)</translation>
    </message>
    <message>
        <source>SS&amp;7 Board</source>
        <translation>SS7板(&amp;7)</translation>
    </message>
    <message>
        <source>&amp;SIP Board</source>
        <translation>SIP板(&amp;S)</translation>
    </message>
    <message>
        <source>Error: failed to reset the board</source>
        <translation>错误：复位单板失败</translation>
    </message>
</context>
<context>
    <name>RuvSignalBrdCfgDlg</name>
    <message>
        <source>Statistical Info</source>
        <translation>统计信息</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Gneneral</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>IP route info</source>
        <translation>IP路由信息</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>SIP stack</source>
        <translation>SIP协议栈</translation>
    </message>
    <message>
        <source>SIP Trunk Statistical Info</source>
        <translation>SIP中继统计信息</translation>
    </message>
    <message>
        <source>D-Channel config</source>
        <translation>D通道配置</translation>
    </message>
    <message>
        <source>Stack</source>
        <translation>协议栈</translation>
    </message>
    <message>
        <source>About Alarm...</source>
        <translation>告警相关...</translation>
    </message>
    <message>
        <source>[E1/T1/J1]Configure</source>
        <translation>[E1/T1/J1]配置</translation>
    </message>
    <message>
        <source>Status&gt;</source>
        <translation>状态&gt;</translation>
    </message>
    <message>
        <source>Signal board property(PRI/SS7/SIP)</source>
        <translation>信令板属性(PRI/SS7/SIP)</translation>
    </message>
    <message>
        <source>[%1]PRI Board</source>
        <translation>[%1]PRI板</translation>
    </message>
    <message>
        <source>[%1]SIP Board</source>
        <translation>[%1]SIP板</translation>
    </message>
    <message>
        <source>[%1]SS7 Board</source>
        <translation>[%1]SS7板</translation>
    </message>
    <message>
        <source>[%1]Uninstall</source>
        <translation>[%1]未安装</translation>
    </message>
    <message>
        <source>PRI Board</source>
        <translation>PRI板</translation>
    </message>
    <message>
        <source>SS7 Board</source>
        <translation>SS7板</translation>
    </message>
    <message>
        <source>SIP Board</source>
        <translation>SIP板</translation>
    </message>
    <message>
        <source>Unknown Board</source>
        <translation>未知板</translation>
    </message>
</context>
<context>
    <name>RuvStatinfoTabPage</name>
    <message>
        <source>Conference Number </source>
        <translation>会议数 </translation>
    </message>
    <message>
        <source>Playing Number </source>
        <translation>放音数 </translation>
    </message>
    <message>
        <source>Recording Number </source>
        <translation>录音数 </translation>
    </message>
    <message>
        <source>ToneDet Number </source>
        <translation>信号音检测数 </translation>
    </message>
    <message>
        <source>Fsk Number </source>
        <translation>FSK数 </translation>
    </message>
    <message>
        <source>Channel No </source>
        <translation>通道号 </translation>
    </message>
    <message>
        <source>Decode Bytes </source>
        <translation>解码字节数 </translation>
    </message>
    <message>
        <source>Hdlc Number </source>
        <translation>HDLC数 </translation>
    </message>
    <message>
        <source>Frame Error Number </source>
        <translation>帧错误数 </translation>
    </message>
    <message>
        <source>Filtered Number </source>
        <translation>过滤数 </translation>
    </message>
    <message>
        <source>Send To Prd Number </source>
        <translation>发送到PRD数 </translation>
    </message>
    <message>
        <source>Chip Reset Count </source>
        <translation>芯片复位次数 </translation>
    </message>
    <message>
        <source>Alarmed Number </source>
        <translation>告警数 </translation>
    </message>
    <message>
        <source>Setup Out </source>
        <translation>Setup出 </translation>
    </message>
    <message>
        <source>Setup In </source>
        <translation>Setup入 </translation>
    </message>
    <message>
        <source>Alerting out </source>
        <translation>Alerting出 </translation>
    </message>
    <message>
        <source>Alerting In </source>
        <translation>Alerting入 </translation>
    </message>
    <message>
        <source>Connect Out </source>
        <translation>Connect出 </translation>
    </message>
    <message>
        <source>Connect In </source>
        <translation>Connect入 </translation>
    </message>
    <message>
        <source>DropCall </source>
        <translation>掉话数 </translation>
    </message>
    <message>
        <source>D-Channel Id </source>
        <translation>D通道号 </translation>
    </message>
    <message>
        <source>Frame Sent </source>
        <translation>发送帧 </translation>
    </message>
    <message>
        <source>Frame Receive</source>
        <translation>接收帧</translation>
    </message>
    <message>
        <source>Error </source>
        <translation>错误 </translation>
    </message>
    <message>
        <source>IAM Out </source>
        <translation>IAM出 </translation>
    </message>
    <message>
        <source>IAM In </source>
        <translation>IAM入 </translation>
    </message>
    <message>
        <source>ACM Out </source>
        <translation>ACM出 </translation>
    </message>
    <message>
        <source>ACM In </source>
        <translation>ACM入 </translation>
    </message>
    <message>
        <source>ANM Out </source>
        <translation>ANM出 </translation>
    </message>
    <message>
        <source>ANM In </source>
        <translation>ANM入 </translation>
    </message>
    <message>
        <source>Channel Id </source>
        <translation>通道号 </translation>
    </message>
    <message>
        <source>Frame Receive </source>
        <translation>接收帧 </translation>
    </message>
    <message>
        <source>Invite Out </source>
        <translation>Invite出 </translation>
    </message>
    <message>
        <source>Invite In </source>
        <translation>Invite入 </translation>
    </message>
    <message>
        <source>Informational Out </source>
        <translation>临时响应出 </translation>
    </message>
    <message>
        <source>Informational In </source>
        <translation>临时响应入 </translation>
    </message>
    <message>
        <source>Answer Out </source>
        <translation>应答出 </translation>
    </message>
    <message>
        <source>Answer In </source>
        <translation>应答入 </translation>
    </message>
    <message>
        <source>Redirection Out </source>
        <translation>重定向出 </translation>
    </message>
    <message>
        <source>Redirection In </source>
        <translation>重定向入 </translation>
    </message>
    <message>
        <source>Redirection Fail Out </source>
        <translation>重定向失败出 </translation>
    </message>
    <message>
        <source>Redirection Fail In </source>
        <translation>重定向失败入 </translation>
    </message>
    <message>
        <source>Server Fail Out </source>
        <translation>服务器失败出 </translation>
    </message>
    <message>
        <source>Server Fail In </source>
        <translation>服务器失败入 </translation>
    </message>
    <message>
        <source>Global Fail Out </source>
        <translation>全局失败出 </translation>
    </message>
    <message>
        <source>Global Fail In </source>
        <translation>全局失败入 </translation>
    </message>
    <message>
        <source>Register Out </source>
        <translation>注册出 </translation>
    </message>
    <message>
        <source>Register In </source>
        <translation>注册入 </translation>
    </message>
    <message>
        <source>Watch All</source>
        <translation>全部监视</translation>
    </message>
</context>
<context>
    <name>RuvSubBoardGeneralInfoTabPage</name>
    <message>
        <source>Error:Invalid IP address!</source>
        <translation>错误：无效的IP地址！</translation>
    </message>
    <message>
        <source>Error: failed to setting sntp parameters [%1]!</source>
        <translation>错误：设置SNTP参数失败 [%1]！</translation>
    </message>
    <message>
        <source>Info: success to setting sntp parameters</source>
        <translation>提示：设置SNTP参数成功</translation>
    </message>
    <message>
        <source>Error:Invalid Netmask!</source>
        <translation>错误：无效的子网掩码！</translation>
    </message>
    <message>
        <source>Error: set second net interface failure, ip address has exist !</source>
        <translation>错误：设置第二网口失败，IP地址已存在！</translation>
    </message>
    <message>
        <source>Info: success to setting second net interface parameters</source>
        <translation>提示：设置第二网口参数成功</translation>
    </message>
    <message>
        <source>Board Information </source>
        <translation>单板信息 </translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>硬件版本</translation>
    </message>
    <message>
        <source>Branch Version</source>
        <translation>分支版本</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>SNTP setting</source>
        <translation>SNTP设置</translation>
    </message>
    <message>
        <source>   IP</source>
        <translation>   IP</translation>
    </message>
    <message>
        <source>   Interval</source>
        <translation>   间隔</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Second Port IP config</source>
        <translation>第二网口IP配置</translation>
    </message>
    <message>
        <source>   Netmask</source>
        <translation>   子网掩码</translation>
    </message>
    <message>
        <source>Forced Setting</source>
        <translation>强制设置</translation>
    </message>
</context>
<context>
    <name>RuvSubResourceBoardCfgDlg</name>
    <message>
        <source>RUV4000 Resource Daughter Board Property(DSP/XOIP)</source>
        <translation>RUV4000资源子板属性(DSP/XOIP)</translation>
    </message>
    <message>
        <source>RUV6000 Resource Daughter Board Property(DSP/XOIP)</source>
        <translation>RUV6000资源子板属性(DSP/XOIP)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>IP Route Info</source>
        <translation>IP路由信息</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>Mix</source>
        <translation>混音</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>容量</translation>
    </message>
    <message>
        <source>Statistical Info</source>
        <translation>统计信息</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>[E1/T1/J1]Config</source>
        <translation>[E1/T1/J1]配置</translation>
    </message>
    <message>
        <source>Status&gt; </source>
        <translation>状态&gt; </translation>
    </message>
    <message>
        <source>DSP Board</source>
        <translation>DSP板</translation>
    </message>
    <message>
        <source>XOIP Board</source>
        <translation>XOIP板</translation>
    </message>
    <message>
        <source>Unknown Board</source>
        <translation>未知单板</translation>
    </message>
</context>
<context>
    <name>RuvSubResourceBoardTreeWidget</name>
    <message>
        <source>&amp;DSP Board</source>
        <translation>DSP板(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;XOIP Board</source>
        <translation>XOIP板(&amp;X)</translation>
    </message>
    <message>
        <source>Error: failed to reset the board </source>
        <translation>错误：复位单板失败 </translation>
    </message>
</context>
<context>
    <name>RuvWatchallStatinfoDlg</name>
    <message>
        <source>Channel No</source>
        <translation>通道号</translation>
    </message>
    <message>
        <source>Decode Bytes</source>
        <translation>解码字节数</translation>
    </message>
    <message>
        <source>Hdlc Number </source>
        <translation>HDLC数 </translation>
    </message>
    <message>
        <source>Frame Error Number </source>
        <translation>帧错误数 </translation>
    </message>
    <message>
        <source>Filtered Number </source>
        <translation>过滤数 </translation>
    </message>
    <message>
        <source>Send To Prd Number </source>
        <translation>发送到PRD数 </translation>
    </message>
    <message>
        <source>Channel Id</source>
        <translation>通道号</translation>
    </message>
    <message>
        <source>Frame Sent</source>
        <translation>发送帧</translation>
    </message>
    <message>
        <source>Frame Receive</source>
        <translation>接收帧</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>Ruv_XOIP_BrdMixtureCfgTabPage</name>
    <message>
        <source>No Mix</source>
        <translation>不混音</translation>
    </message>
    <message>
        <source>Mix for record</source>
        <translation>录音混音</translation>
    </message>
    <message>
        <source>Mix for play</source>
        <translation>放音混音</translation>
    </message>
    <message>
        <source>Mix for record/play</source>
        <translation>录放音混音</translation>
    </message>
    <message>
        <source>Two Track Cap</source>
        <translation>双轨能力</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Info: Set M3G[%1.%2] Mix failure!</source>
        <translation>提示：设置M3G[%1.%2]混音失败！</translation>
    </message>
    <message>
        <source>Info: Set XOIP[%1.%2] Mix failure!</source>
        <translation>提示：设置XOIP[%1.%2]混音失败！</translation>
    </message>
    <message>
        <source>Info: Set M3G[%1.%2] Mix Success!</source>
        <translation>提示：设置M3G[%1.%2]混音成功！</translation>
    </message>
    <message>
        <source>Info: Set XOIP[%1.%2] Mix Success!</source>
        <translation>提示：设置XOIP[%1.%2]混音成功！</translation>
    </message>
    <message>
        <source>Mix Type</source>
        <translation>混音类型</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>StatinfoGeneralView</name>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Public Info</source>
        <translation>总体统计</translation>
    </message>
    <message>
        <source>Total </source>
        <translation>总数 </translation>
    </message>
    <message>
        <source>Available Number </source>
        <translation>可用数 </translation>
    </message>
    <message>
        <source>Occupied Number </source>
        <translation>占用数 </translation>
    </message>
    <message>
        <source>Occupied Rate </source>
        <translation>占用率 </translation>
    </message>
    <message>
        <source>Start Rate </source>
        <translation>启动率 </translation>
    </message>
</context>
<context>
    <name>StatinfoTabPage</name>
    <message>
        <source>Error: reset statistics failure [%1]!</source>
        <translation>错误：复位统计信息失败 [%1]！</translation>
    </message>
    <message>
        <source>Private Info</source>
        <translation>专项统计</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>Refresh Interval</source>
        <translation>刷新间隔</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Manually Refresh</source>
        <translation>手动刷新</translation>
    </message>
    <message>
        <source>A refresh interval of 0 stops the automatic refresh; one above 0 starts it</source>
        <translation>设置刷新间隔为0时，停止自动刷新，设置刷新间隔为&gt;0时，启动自动刷新</translation>
    </message>
    <message>
        <source>Error: get statistics failure [%1]!</source>
        <translation>错误：获取统计信息失败 [%1]！</translation>
    </message>
</context>
</TS>
